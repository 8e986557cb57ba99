#pragma once

#include <QDialog>

#include <memory>

class Shell;

namespace Ui
{
class TfrmAbout;
}

// The About box: product, version, rights and date lines, and the home page link.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(Shell &shell, QWidget *parent = nullptr);
    ~TfrmAbout() override;

    Ui::TfrmAbout *form() const { return ui.get(); }

public slots:
    void Label2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmAbout> ui;
    Shell &m_shell;
};
