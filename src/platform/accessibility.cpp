#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

QAccessibleInterface *silentFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(HiddenProperty).toBool())
        return new SilentInterface(widget);
    return nullptr;
}

} // namespace

void hideFromAssistiveTools(QWidget *widget)
{
    QAccessible::installFactory(silentFactory);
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
