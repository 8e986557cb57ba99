#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A fresh temporary directory made the working directory for one test, as the program works on
// bare file names in its working directory. The old working directory comes back at the end.
class TestDir
{
public:
    TestDir() : m_previous(QDir::currentPath())
    {
        QVERIFY2(m_dir.isValid(), "cannot make a temporary directory");
        QDir::setCurrent(m_dir.path());
    }
    ~TestDir() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

inline QByteArray readAllOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeAllTo(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline QByteArray fixture(const QString &name)
{
    return readAllOf(QStringLiteral(TRESMORA_FIXTURES "/") + name);
}
