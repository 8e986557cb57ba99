#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <tuple>

// Overwrites the whole allocation of a buffer of secrets, its unused ends included, then empties
// the holder. A buffer that another holder still shares is only let go, untouched: the last
// holder wipes it. Read-only data (literals) is never written.
void wipeHeld(QByteArray &bytes);
void wipeHeld(QString &text);

struct TDetail;
struct RecordTables;
// Every text of the item or the tables, as wipeHeld, leaving them empty.
void wipeHeld(TDetail &item);
void wipeHeld(RecordTables &tables);

template <typename T> void wipeHeld(std::optional<T> &held)
{
    if (held)
        wipeHeld(*held);
    held.reset();
}

// Wipes what it was given, as wipeHeld, when the scope ends, whichever way it is left: for the
// record bytes a function reads, opens or writes on its way.
template <typename... Held> class WipeAtExit
{
public:
    explicit WipeAtExit(Held &...held) : m_held(held...) {}
    ~WipeAtExit()
    {
        std::apply([](auto &...held) { (wipeHeld(held), ...); }, m_held);
    }
    WipeAtExit(const WipeAtExit &) = delete;
    WipeAtExit &operator=(const WipeAtExit &) = delete;

private:
    std::tuple<Held &...> m_held;
};

// Appends bytes to out; when out must grow, the allocation it leaves is wiped, so that building
// a buffer of secrets leaves no partial copies of it behind.
void appendWiping(QByteArray &out, QByteArrayView bytes);

// Overwrites the stack below the caller, where a finished call (a key derivation) left its
// working bytes: call it at the same depth as that call, right after it.
void wipeStackBelow();
