#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QWidget>

namespace
{

constexpr char HiddenProperty[] = "tresmoraHiddenFromAssistiveTools";

// Says nothing of the widget but that it is there and invisible. With no text interface, the
// accessibility bridge drops the widget's text-change events instead of sending their text.
class SilentInterface : public QAccessibleWidget
{
public:
    explicit SilentInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QStringList actionNames() const override { return {}; }
    void doAction(const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }
};

// A check box as Qt reads it, whose toggle is a click.
class ClickedCheckBox : public QAccessibleWidget
{
public:
    explicit ClickedCheckBox(QCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString caption = box()->text();
            caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
            caption.remove(QLatin1Char('&'));
            caption.replace(QLatin1String("\x01"), QLatin1String("&"));
            if (!caption.isEmpty())
                return caption;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->checkState() == Qt::Checked;
        s.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        return s;
    }
    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled())
                box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QCheckBox *box() const { return static_cast<QCheckBox *>(widget()); }
};

QAccessibleInterface *ourFactory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->property(HiddenProperty).toBool())
        return new SilentInterface(widget);
    if (className == QLatin1String("QCheckBox"))
        return new ClickedCheckBox(static_cast<QCheckBox *>(widget));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(ourFactory);
}

void hideFromAssistiveTools(QWidget *widget)
{
    installAccessibleInterfaces();
    widget->setProperty(HiddenProperty, true);
    // An interface made before (the bridge makes them as widgets are built) would go on reading
    // the widget: it is dropped, and the next look makes the silent one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<SilentInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool hiddenFromAssistiveTools(const QWidget *widget)
{
    return widget->property(HiddenProperty).toBool();
}
