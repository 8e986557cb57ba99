#include "platform/textwidthbuttons.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>

namespace
{
void fit(QPushButton *button)
{
    const QStyle *style = button->style();
    // The text, the style's margin around a button's contents, its frame, and a little air.
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int air = button->fontMetrics().averageCharWidth();
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + margin +
                            2 * frame + air);
}

class Refitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            fit(static_cast<QPushButton *>(watched));
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void fitButtonsToText(QWidget *form)
{
    auto *refitter = new Refitter(form);
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        fit(button);
        button->installEventFilter(refitter);
    }
}
