#pragma once

#include <QProxyStyle>

// The application's style with plain dialog buttons: no theme icons on OK, Cancel, Yes and No.
// Looking those icons up in the icon theme costs more than the rest of the first box.
class PlainButtonsStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
