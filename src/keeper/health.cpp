#include "keeper/health.h"

#include "store/breachedlist.h"
#include "store/text.h"
#include "store/wipe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>

#include <algorithm>

PasswordHealth checkPasswordHealth(const RecordTables &tables, BreachedList *breached)
{
    PasswordHealth health;
    health.items = tables.ItemCount;
    health.breachedChecked = breached != nullptr;
    // The keys share the tables' buffers: no further copy of a password is made.
    QHash<QByteArray, int> firstUse;
    for (int k = 1; k <= tables.ItemCount; ++k) {
        const QByteArray &password = tables.Items[k].Password;
        QString text = toText(password);
        const Strength strength = estimateStrength(text);
        wipeHeld(text);
        if (strength.bits < StrengthBounds::Fair)
            health.weak.append({k, strength});

        const auto seen = firstUse.constFind(password);
        if (seen == firstUse.constEnd()) {
            firstUse.insert(password, -1);
        } else if (*seen < 0) {
            // The first item of a password seen again opens its group.
            int first = 0;
            for (int j = 1; j < k && !first; ++j) {
                if (tables.Items[j].Password == password)
                    first = j;
            }
            health.reused.append({first, k});
            firstUse[password] = int(health.reused.size()) - 1;
        } else {
            health.reused[*seen].append(k);
        }

        if (breached && health.breachedProblem.isEmpty()) {
            QByteArray digest = QCryptographicHash::hash(password, QCryptographicHash::Sha1);
            QByteArray hex = digest.toHex().toUpper();
            wipeHeld(digest);
            const std::optional<qint64> count = breached->count(hex);
            wipeHeld(hex);
            if (!count)
                health.breachedProblem = QStringLiteral("the list could not be read");
            else if (*count > 0)
                health.breached.append({k, *count});
        }
    }
    // A group is named where its first item stands.
    std::sort(health.reused.begin(), health.reused.end(),
              [](const QList<int> &a, const QList<int> &b) { return a.front() < b.front(); });
    return health;
}

QString itemName(const RecordTables &tables, int k)
{
    return toDisplayText(tables.Items[k].Group) + QLatin1Char('/') +
           toDisplayText(tables.Items[k].Title);
}

QString passwordHealthText(const PasswordHealth &health, const RecordTables &tables)
{
    QString text = QCoreApplication::translate("HealthText", "Passwords of %1 items looked at.\n")
                       .arg(health.items);

    text += QCoreApplication::translate("HealthText", "\nWeak passwords (below %1 bits): %2\n")
                .arg(StrengthBounds::Fair)
                .arg(health.weak.size());
    for (const PasswordHealth::Weak &weak : health.weak)
        text += QCoreApplication::translate("HealthText", "  %1: %2 bits (%3)\n")
                    .arg(itemName(tables, weak.item))
                    .arg(weak.strength.bits)
                    .arg(weak.strength.word);

    text +=
        QCoreApplication::translate("HealthText", "\nPasswords used by more than one item: %1\n")
            .arg(health.reused.size());
    for (const QList<int> &alike : health.reused) {
        QStringList names;
        for (const int k : alike)
            names << itemName(tables, k);
        text += QStringLiteral("  ") + names.join(QStringLiteral(", ")) + QLatin1Char('\n');
    }

    if (health.breachedChecked) {
        text += QCoreApplication::translate("HealthText",
                                            "\nPasswords in the breached-password list: %1\n")
                    .arg(health.breached.size());
        for (const PasswordHealth::Breached &found : health.breached)
            text += QCoreApplication::translate("HealthText", "  %1: seen %2 times\n")
                        .arg(itemName(tables, found.item))
                        .arg(found.count);
        if (!health.breachedProblem.isEmpty())
            text += QCoreApplication::translate("HealthText", "  The look-up stopped: %1.\n")
                        .arg(health.breachedProblem);
    }
    return text;
}
