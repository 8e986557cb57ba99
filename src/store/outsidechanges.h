#pragma once

#include "store/nodetree.h"
#include "store/tables.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The SHA-256 of a version's bytes.
QByteArray versionHash(const QByteArray &bytes);

// The record file as other writers leave it: a sync tool may replace it with another computer's
// version at any moment. This keeps which version the tables came from, as a hash of its bytes
// (a timestamp alone is not enough on synced folders: sync tools keep or set times, and two
// computers' clocks differ), and tells whether the file on disk is still that version, a newer
// one that reads completely, or one that cannot be read (yet).
class OutsideChanges
{
public:
    // Reads a version's bytes into empty tables and an empty tree without showing anything;
    // false when any part of it could not be read.
    using Reader =
        std::function<bool(const QByteArray &bytes, RecordTables &tables, NodeTree &tree)>;

    enum class State {
        Same,        // still the version the tables came from
        Newer,       // another version, which reads completely
        NotReadable, // another version that cannot be read: half-synced, damaged, not openable
        Missing,     // no file where there was one
    };

    OutsideChanges(QString path, Reader reader);

    // The tables now come from these bytes (a load, a save, a reload).
    void tookVersion(const QByteArray &bytes);
    // The tables come from no file: there was none at load.
    void tookNoFile();

    // Looks at the file on disk now. A newer version is read into fresh tables and a tree when
    // they are given.
    State check(RecordTables *fresh = nullptr, NodeTree *freshTree = nullptr);
    // The bytes the last check found, for Same and Newer; none otherwise.
    const std::optional<QByteArray> &seen() const { return m_seen; }
    const QByteArray &seenHash() const { return m_seenHash; }
    // The tables now come from the version the last check found.
    void tookSeen();

    // The backup a version was kept as, so that a save tried again after a failure does not
    // keep the same version twice; empty when it was not kept.
    QString keptAs(const QByteArray &bytes) const;
    void kept(const QByteArray &bytes, const QString &backupName);
    // Wipes the bytes of the version last seen (the records are closing).
    void wipeSeen();

private:
    enum class Known { Nothing, NoFile, Version };

    QString m_path;
    Reader m_reader;
    Known m_known = Known::Nothing;
    QByteArray m_hash;
    std::optional<QByteArray> m_seen;
    QByteArray m_seenHash;
    QByteArray m_keptHash;
    QString m_keptAs;
};
