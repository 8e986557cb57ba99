#pragma once

#include "platform/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QGroupBox>
#include <QStringList>
#include <QWidget>

#include <functional>

// What a screen reader reads of a window, through the same interfaces the accessibility bus asks.
namespace AssistiveTools
{

inline QString text(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

inline QString nameOf(QObject *object)
{
    return text(object, QAccessible::Name);
}

inline QString descriptionOf(QObject *object)
{
    return text(object, QAccessible::Description);
}

// A header, an editor or another part of an item view, which the view's own interface reads.
inline bool insideItemView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    }
    return false;
}

// The controls of a window a user acts on: whatever can take the keyboard focus, every button and
// every item view, shown or not (edit mode shows others), except those kept from assistive tools.
inline QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || hiddenFromAssistiveTools(w))
            continue;
        // The parts Qt builds inside a control (an item view's viewport and scroll bars, a
        // dialog's button box) are read through the control.
        if (w->focusProxy() || w->objectName().startsWith(QLatin1String("qt_")) ||
            insideItemView(w))
            continue;
        const bool acts = w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(w) ||
                          qobject_cast<QAbstractItemView *>(w);
        if (acts && !qobject_cast<QGroupBox *>(w) && !w->inherits("QScrollBar"))
            controls.append(w);
    }
    return controls;
}

// The controls of the window without a name of their own: none at all, or only the title of the
// group box they sit in (which Qt reads out for every control in it that has no name).
inline QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *w : controlsOf(window)) {
        const QString name = nameOf(w).trimmed();
        QString groupTitle;
        for (QWidget *p = w->parentWidget(); p && groupTitle.isEmpty(); p = p->parentWidget()) {
            if (auto *box = qobject_cast<QGroupBox *>(p))
                groupTitle = box->title();
        }
        if (name.isEmpty() || name == groupTitle)
            unnamed.append(QStringLiteral("%1 (%2) is named \"%3\"")
                               .arg(w->objectName(), w->metaObject()->className(), name));
    }
    return unnamed;
}

// Every text an assistive tool can read of one interface.
inline QStringList textsOf(QAccessibleInterface *iface)
{
    QStringList texts;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                QAccessible::Help, QAccessible::Accelerator})
        texts.append(iface->text(t));
    if (QAccessibleTextInterface *text = iface->textInterface()) {
        texts.append(text->text(0, text->characterCount()));
    }
    if (QAccessibleValueInterface *value = iface->valueInterface())
        texts.append(value->currentValue().toString());
    return texts;
}

// Every text reachable from the window: its accessible tree walked from the top (which includes
// the cells of item views), and the interface of every object in it, looked up one by one.
inline QStringList textsOfWindow(QWidget *window)
{
    QStringList texts;
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *iface,
                                                                int depth) {
        if (!iface || depth > 30)
            return;
        texts += textsOf(iface);
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    for (QObject *o : window->findChildren<QObject *>()) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o))
            texts += textsOf(iface);
    }
    return texts;
}

// The texts of the window that hold secret.
inline QStringList textsHolding(QWidget *window, const QString &secret)
{
    QStringList holding;
    for (const QString &t : textsOfWindow(window)) {
        if (t.contains(secret))
            holding.append(t);
    }
    return holding;
}

} // namespace AssistiveTools
