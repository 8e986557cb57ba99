#include "platform/protectedfolders.h"
#include "platform/usersettings.h"
#include "testdir.h"

#include <QFileInfo>
#include <QTest>

#include <functional>
#include <sys/stat.h>

using Write = std::function<bool(UserSettings &)>;
Q_DECLARE_METATYPE(Write)

class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesDefaults()
    {
        TestDir dir;
        const UserSettings settings(dir.file("none/tresmora.conf"));
        QCOMPARE(settings.security(), SecuritySettings{});
        QCOMPARE(settings.generator(), GeneratorSettings{});
    }

    void readsAndClamps_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("clearSeconds");
        QTest::addColumn<int>("idleSeconds");
        QTest::addColumn<bool>("onScreenLock");
        QTest::addColumn<int>("length");

        QTest::newRow("written by the program")
            << QByteArray("[Security]\nClearClipboardSeconds=30\nLockAfterIdleSeconds=300\n"
                          "LockOnScreenLock=false\n[Generator]\nLength=32\n")
            << 30 << 300 << false << 32;
        QTest::newRow("zero is never")
            << QByteArray("[Security]\nClearClipboardSeconds=0\n") << 0 << 0 << true << 20;
        QTest::newRow("too small and too large are clamped")
            << QByteArray("[Security]\nClearClipboardSeconds=2\nLockAfterIdleSeconds=99999999\n"
                          "[Generator]\nLength=1000\n")
            << 5 << 1440 * 60 << true << 128;
        QTest::newRow("a few seconds of idle time stay seconds")
            << QByteArray("[Security]\nLockAfterIdleSeconds=2\n") << 10 << 2 << true << 20;
        QTest::newRow("nonsense gives the defaults")
            << QByteArray("[Security]\nClearClipboardSeconds=soon\nLockOnScreenLock=perhaps\n"
                          "[Generator]\nLength=\n")
            << 10 << 0 << true << 20;
        QTest::newRow("not an INI file at all")
            << QByteArray("\x00\xff\xfe garbage [[[ = = =\n", 20) << 10 << 0 << true << 20;
    }

    void readsAndClamps()
    {
        QFETCH(QByteArray, file);
        TestDir dir;
        QVERIFY(writeAllTo(dir.file("tresmora.conf"), file));
        const UserSettings settings(dir.file("tresmora.conf"));
        QTEST(settings.security().ClearClipboardSeconds, "clearSeconds");
        QTEST(settings.security().LockAfterIdleSeconds, "idleSeconds");
        QTEST(settings.security().LockOnScreenLock, "onScreenLock");
        QTEST(settings.generator().Length, "length");
    }

    void writtenValuesComeBack()
    {
        TestDir dir;
        const QString path = dir.file("config/tresmora/tresmora.conf");
        {
            UserSettings settings(path);
            QVERIFY(settings.setSecurity({60, 120, false, true}));
            QVERIFY(settings.setGenerator({12, true, false, true, false, true}));
        }
        const UserSettings again(path);
        QCOMPARE(again.security(), (SecuritySettings{60, 120, false, true}));
        QCOMPARE(again.generator(), (GeneratorSettings{12, true, false, true, false, true}));
        QVERIFY(readAllOf(path).contains("[Security]"));
    }

    // The autostart entry sits in the same config home as the options file, and is itself the
    // setting: an entry made or removed by hand shows at the next start.
    void desktopSettingsComeBack()
    {
        TestDir dir;
        const QString path = dir.file("config/tresmora/tresmora.conf");
        const QString entry = dir.file("config/autostart/tresmora.desktop");
        {
            UserSettings settings(path);
            QCOMPARE(settings.autostartEntry(), entry);
            QCOMPARE(settings.desktop(), DesktopSettings());
            QVERIFY(settings.setDesktop({true, true}));
            QVERIFY(QFile::exists(entry));
        }
        {
            UserSettings again(path);
            QCOMPARE(again.desktop(), (DesktopSettings{true, true}));
            QVERIFY(QFile::remove(entry));
        }
        UserSettings third(path);
        QCOMPARE(third.desktop(), (DesktopSettings{false, true}));
        QVERIFY(third.setDesktop({false, false}));
        QVERIFY(!QFile::exists(entry));
        QCOMPARE(UserSettings(path).desktop(), DesktopSettings());
    }

    void defaultPathFollowsXdgConfigHome()
    {
        qputenv("XDG_CONFIG_HOME", "/somewhere/config");
        QCOMPARE(UserSettings::defaultPath(), QString("/somewhere/config/tresmora/tresmora.conf"));
        qputenv("XDG_CONFIG_HOME", "relative");
        QVERIFY(UserSettings::defaultPath().endsWith("/.config/tresmora/tresmora.conf"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The options file names the data folders and which are protected: owner-only, whether it
    // is made new or was left readable by others before, with its folder owner-only when made.
    void writtenOwnerOnly_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("existed");
        const QList<std::pair<const char *, Write>> writes{
            {"options",
             [](UserSettings &s) {
                 return s.setSecurity({60, 120, false, true});
             }},
            {"generator",
             [](UserSettings &s) {
                 return s.setGenerator({12, true, true, true, true, false});
             }},
            {"protected folder",
             [](UserSettings &s) {
                 return rememberFolderProtection(s, QStringLiteral("/data"), true);
             }},
        };
        for (const auto &[name, write] : writes) {
            QTest::addRow("%s, new", name) << write << false;
            QTest::addRow("%s, was readable by others", name) << write << true;
        }
    }

    void writtenOwnerOnly()
    {
        QFETCH(Write, write);
        QFETCH(bool, existed);
        TestDir dir;
        const mode_t umaskBefore = ::umask(022);
        const QString path = dir.file("config/tresmora/tresmora.conf");
        if (existed) {
            QVERIFY(QDir().mkpath(dir.file("config/tresmora")));
            QVERIFY(writeAllTo(path, "[Security]\nLockOnHide=true\n"));
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther |
                                                    QFile::ReadGroup));
        }
        UserSettings settings(path);
        const bool written = write(settings);
        ::umask(umaskBefore);
        QVERIFY(written);
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(path) & QFile::ReadOwner);
        if (!existed)
            QCOMPARE(QFile::permissions(dir.file("config/tresmora")) & others,
                     QFileDevice::Permissions());
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
