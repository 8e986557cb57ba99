#include "main/lockedpage.h"

#include "entry/startup.h"
#include "platform/secretfields.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace MainText
{
static QString Locked()
{
    return QCoreApplication::translate("MainText", "Tresmora is locked.");
}
static QString Unlock()
{
    return QCoreApplication::translate("MainText", "Unlock");
}
} // namespace MainText

LockedPage::LockedPage(QWidget *parent)
    : QWidget(parent), m_entry(new QLineEdit(this)),
      m_unlock(new QPushButton(MainText::Unlock(), this))
{
    setObjectName("pnlLocked");
    auto *state = new QLabel(MainText::Locked(), this);
    auto *caption = new QLabel(StartupText::InputEntry(), this);
    caption->setBuddy(m_entry);
    m_entry->setObjectName("edtUnlockEntry");
    m_entry->setEchoMode(QLineEdit::Password);
    m_entry->setMaxLength(255);
    m_entry->setAttribute(Qt::WA_InputMethodEnabled, false);
    markSecretField(m_entry);
    m_unlock->setObjectName("btnUnlock");
    m_unlock->setDefault(true);

    auto *column = new QVBoxLayout;
    column->addStretch(2);
    column->addWidget(state, 0, Qt::AlignHCenter);
    column->addSpacing(state->fontMetrics().height());
    column->addWidget(caption);
    column->addWidget(m_entry);
    column->addWidget(m_unlock, 0, Qt::AlignRight);
    column->addStretch(3);
    auto *row = new QHBoxLayout(this);
    row->addStretch(1);
    row->addLayout(column, 2);
    row->addStretch(1);

    connect(m_unlock, &QPushButton::clicked, this, &LockedPage::unlockRequested);
    connect(m_entry, &QLineEdit::returnPressed, this, &LockedPage::unlockRequested);
}
