<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddItemText</name>
    <message>
        <source>Discard all your input?</source>
        <translation>Alle Eingaben verwerfen?</translation>
    </message>
</context>
<context>
    <name>AppText</name>
    <message>
        <source>Tresmora is already running, and its window is open on this desktop: switch to it from the desktop&apos;s list of windows or its overview.</source>
        <translation>Tresmora läuft bereits, und sein Fenster ist auf diesem Desktop geöffnet: Wechseln Sie über die Fensterliste oder die Übersicht des Desktops dorthin.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordText</name>
    <message>
        <source> The previous entry password stays in force.</source>
        <translation> Das bisherige Zugangspasswort bleibt gültig.</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Input New Entry Password</source>
        <translation>Neues Zugangspasswort eingeben</translation>
    </message>
    <message>
        <source>Re-input New Entry Password</source>
        <translation>Neues Zugangspasswort wiederholen</translation>
    </message>
    <message>
        <source>New password cannot be blank.</source>
        <translation>Das neue Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>New Password cannot have sapce character.</source>
        <translation>Das neue Passwort darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>New Entry Passwords are different, input again.</source>
        <translation>Die neuen Zugangspasswörter stimmen nicht überein. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Open File error while changing password</source>
        <translation>Fehler beim Öffnen der Datei während der Passwortänderung</translation>
    </message>
    <message>
        <source>Write File error while changing password; the previous entry password stays in force.</source>
        <translation>Fehler beim Schreiben der Datei während der Passwortänderung; das bisherige Zugangspasswort bleibt gültig.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt mehr dazu.
</translation>
    </message>
    <message>
        <source>Tresmora keeps log-in records, items in named groups, behind one entry password.
It works in its working directory: Info.trm holds the groups and items, user.dat
the entry password. tresmora-launch chooses the data folder, prepares it and
starts Tresmora there; see tresmora(1) and tresmora-launch(1).</source>
        <translation>Tresmora verwahrt Anmeldedaten, Einträge in benannten Gruppen, hinter einem
Zugangspasswort. Es arbeitet in seinem Arbeitsverzeichnis: Info.trm enthält die
Gruppen und Einträge, user.dat das Zugangspasswort. tresmora-launch wählt den
Datenordner, bereitet ihn vor und startet Tresmora dort; siehe tresmora(1) und
tresmora-launch(1).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ConflictText</name>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot;</source>
        <translation>„%1“ in „%2“</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, und </translation>
    </message>
    <message>
        <source>Merged &quot;%1&quot;, a copy a file-sync program kept aside: %2.</source>
        <translation>„%1“ zusammengeführt, eine Kopie, die ein Synchronisationsprogramm beiseitegelegt hatte: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by a file-sync program, held nothing new; it is renamed &quot;%2&quot;.</source>
        <translation>„%1“, von einem Synchronisationsprogramm hinterlassen, enthielt nichts Neues; sie heißt jetzt „%2“.</translation>
    </message>
    <message>
        <source>Merged &quot;%1&quot;: %2 changed differently in the copy and in Info File. Info File&apos;s version is kept; the copy&apos;s stays in &quot;%3&quot;.</source>
        <translation>„%1“ zusammengeführt: %2 wurde in der Kopie und in der Info-Datei unterschiedlich geändert. Die Fassung der Info-Datei bleibt; die der Kopie bleibt in „%3“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not merged: its changes and Info File&apos;s do not fit in one file (at most 50 groups, 100 items a group and 500 items).</source>
        <translation>„%1“ wurde nicht zusammengeführt: Ihre Änderungen und die der Info-Datei passen nicht in eine Datei (höchstens 50 Gruppen, 100 Einträge je Gruppe und 500 Einträge).</translation>
    </message>
    <message>
        <source>Merged &quot;%1&quot;, but it could not be renamed &quot;%2&quot;: it is merged again at the next start, which changes nothing more.</source>
        <translation>„%1“ zusammengeführt, konnte aber nicht in „%2“ umbenannt werden: Sie wird beim nächsten Start erneut zusammengeführt, was nichts weiter ändert.</translation>
    </message>
    <message>
        <source> It is older than Info File: the copy was last changed %1, Info File %2. It holds %3; merging it would %4.</source>
        <translation> Sie ist älter als die Info-Datei: Die Kopie wurde zuletzt am %1 geändert, die Info-Datei am %2. Sie enthält %3; Zusammenführen würde %4.</translation>
    </message>
    <message>
        <source>bring back %1 that Info File does not hold (deleted since the copy was made, or new on the other computer): %2</source>
        <translation>%1 zurückbringen, die die Info-Datei nicht enthält (seit der Kopie gelöscht oder neu auf dem anderen Computer): %2</translation>
    </message>
    <message>
        <source>change %1 back to the copy&apos;s older version: %2</source>
        <translation>%1 auf die ältere Fassung der Kopie zurücksetzen: %2</translation>
    </message>
    <message>
        <source>change nothing in Info File</source>
        <translation>nichts an der Info-Datei ändern</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tresmora: cannot show a window: this is a Wayland session without an X server, and Qt&apos;s Wayland platform plug-in is not installed.
Install the package qt6-wayland (sudo apt-get install qt6-wayland) and start Tresmora again.
</source>
        <translation>tresmora: kann kein Fenster zeigen: Dies ist eine Wayland-Sitzung ohne X-Server, und Qts Wayland-Plattform-Plug-in ist nicht installiert.
Installieren Sie das Paket qt6-wayland (sudo apt-get install qt6-wayland) und starten Sie Tresmora erneut.
</translation>
    </message>
    <message>
        <source>tresmora: cannot show a window: there is no display (neither WAYLAND_DISPLAY nor DISPLAY is set).
Start Tresmora from a desktop session.
</source>
        <translation>tresmora: kann kein Fenster zeigen: Es gibt keine Anzeige (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt).
Starten Sie Tresmora aus einer Desktop-Sitzung.
</translation>
    </message>
    <message>
        <source>tresmora: cannot show a window: Qt&apos;s X11 platform plug-in is not installed.
Install the package libqt6gui6 and start Tresmora again.
</source>
        <translation>tresmora: kann kein Fenster zeigen: Qts X11-Plattform-Plug-in ist nicht installiert.
Installieren Sie das Paket libqt6gui6 und starten Sie Tresmora erneut.
</translation>
    </message>
</context>
<context>
    <name>EntryCheckText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>GenerateText</name>
    <message>
        <source>Generate Password...</source>
        <translation>Passwort erzeugen...</translation>
    </message>
</context>
<context>
    <name>GeneratorText</name>
    <message>
        <source>Strength: %1 bits (%2), exact for these choices</source>
        <translation>Stärke: %1 Bit (%2), genau für diese Auswahl</translation>
    </message>
    <message>
        <source>Tick at least one kind of character.</source>
        <translation>Kreuzen Sie mindestens eine Zeichenart an.</translation>
    </message>
    <message>
        <source>The password must be at least %1 characters long: one from each kind of character ticked.</source>
        <translation>Das Passwort muss mindestens %1 Zeichen lang sein: eines aus jeder angekreuzten Zeichenart.</translation>
    </message>
</context>
<context>
    <name>HealthText</name>
    <message>
        <source>Passwords of %1 items looked at.
</source>
        <translation>Passwörter von %1 Einträgen geprüft.
</translation>
    </message>
    <message>
        <source>
Weak passwords (below %1 bits): %2
</source>
        <translation>
Schwache Passwörter (unter %1 Bit): %2
</translation>
    </message>
    <message>
        <source>  %1: %2 bits (%3)
</source>
        <translation>  %1: %2 Bit (%3)
</translation>
    </message>
    <message>
        <source>
Passwords used by more than one item: %1
</source>
        <translation>
Passwörter, die mehrere Einträge verwenden: %1
</translation>
    </message>
    <message>
        <source>
Passwords in the breached-password list: %1
</source>
        <translation>
Passwörter in der Liste geleakter Passwörter: %1
</translation>
    </message>
    <message>
        <source>  %1: seen %2 times
</source>
        <translation>  %1: %2-mal gesehen
</translation>
    </message>
    <message>
        <source>  The look-up stopped: %1.
</source>
        <translation>  Die Suche brach ab: %1.
</translation>
    </message>
    <message>
        <source>Password Health</source>
        <translation>Passwort-Check</translation>
    </message>
    <message>
        <source>Check a &amp;Breached-Password List...</source>
        <translation>Liste &amp;geleakter Passwörter prüfen...</translation>
    </message>
    <message>
        <source>Breached-Password List</source>
        <translation>Liste geleakter Passwörter</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Left out, as the record file could not keep them:</source>
        <translation>Ausgelassen, da die Datensatzdatei sie nicht aufnehmen konnte:</translation>
    </message>
    <message>
        <source>Groups full at 100 items went on in: %1.</source>
        <translation>Mit 100 Einträgen volle Gruppen wurden fortgesetzt in: %1.</translation>
    </message>
    <message>
        <source>Kept as description lines &quot;Name: value&quot;: %1.</source>
        <translation>Als Beschreibungszeilen „Name: Wert“ behalten: %1.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <translation>Nicht gelesen: %1.</translation>
    </message>
    <message>
        <source>No login name</source>
        <translation>Kein Benutzername</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>A notes line reading &lt;/Dscp&gt;</source>
        <translation>Eine Notizzeile mit dem Inhalt &lt;/Dscp&gt;</translation>
    </message>
    <message>
        <source>%1, not a login</source>
        <translation>%1, keine Anmeldung</translation>
    </message>
    <message>
        <source>No room for another group (50 groups)</source>
        <translation>Kein Platz für eine weitere Gruppe (50 Gruppen)</translation>
    </message>
    <message>
        <source>No room for more items (500 items)</source>
        <translation>Kein Platz für weitere Einträge (500 Einträge)</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which need %3 of at most 100 items; the record file keeps at most 500 items in 50 groups. Nothing was imported.</source>
        <translation>„%1“ enthält %2, die %3 mit höchstens 100 Einträgen brauchen; die Datensatzdatei fasst höchstens 500 Einträge in 50 Gruppen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>One entry was left out as not a login. Write it to a CSV file of its own, outside the data folder, so that nothing is lost?</source>
        <translation>Eine Zeile wurde ausgelassen, da sie keine Anmeldung ist. In eine eigene CSV-Datei außerhalb des Datenordners schreiben, damit nichts verloren geht?</translation>
    </message>
    <message>
        <source>%1 entries were left out as not logins. Write them to a CSV file of their own, outside the data folder, so that nothing is lost?</source>
        <translation>%1 Zeilen wurden ausgelassen, da sie keine Anmeldungen sind. In eine eigene CSV-Datei außerhalb des Datenordners schreiben, damit nichts verloren geht?</translation>
    </message>
    <message>
        <source>Wrote %1 to &quot;%2&quot;.</source>
        <translation>%1 in „%2“ geschrieben.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Save the Entries Not Imported</source>
        <translation>Nicht importierte Zeilen speichern</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;; the entries not imported were not saved.</source>
        <translation>„%1“ kann nicht geschrieben werden; die nicht importierten Zeilen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>%1 in %2 importiert.</translation>
    </message>
</context>
<context>
    <name>KeeperText</name>
    <message>
        <source>You cannot add items because of the max limit.</source>
        <translation>Es können keine Einträge mehr hinzugefügt werden: Die Höchstzahl ist erreicht.</translation>
    </message>
    <message>
        <source>You cannot add items to this group: a group holds at most 100 items.</source>
        <translation>Dieser Gruppe können keine Einträge hinzugefügt werden: Eine Gruppe fasst höchstens 100 Einträge.</translation>
    </message>
    <message>
        <source>Title and Login Name and Password should not be empty!</source>
        <translation>Titel, Benutzername und Passwort dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>A description line cannot read &quot;&lt;/Dscp&gt;&quot;. Change that line, please.</source>
        <translation>Eine Beschreibungszeile darf nicht „&lt;/Dscp&gt;“ lauten. Bitte ändern Sie diese Zeile.</translation>
    </message>
    <message>
        <source>Group number exceeds limit</source>
        <translation>Die Höchstzahl an Gruppen ist erreicht</translation>
    </message>
    <message>
        <source>This Group still has info itmes, delete the items first.</source>
        <translation>Diese Gruppe enthält noch Einträge. Löschen Sie zuerst die Einträge.</translation>
    </message>
    <message>
        <source>Cannot delete the last group</source>
        <translation>Die letzte Gruppe kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>There is already a group with this name.</source>
        <translation>Es gibt bereits eine Gruppe mit diesem Namen.</translation>
    </message>
    <message>
        <source>A group name cannot be empty.</source>
        <translation>Ein Gruppenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>An item title cannot be empty.</source>
        <translation>Ein Eintragstitel darf nicht leer sein.</translation>
    </message>
    <message>
        <source>You must choose one search condiction.</source>
        <translation>Wählen Sie mindestens ein Suchfeld aus.</translation>
    </message>
    <message>
        <source>Please input some Keyword.</source>
        <translation>Bitte geben Sie einen Suchbegriff ein.</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>There is not enough memory to make the key from the entry password.</source>
        <translation>Es ist nicht genug Speicher frei, um den Schlüssel aus dem Zugangspasswort zu erzeugen.</translation>
    </message>
</context>
<context>
    <name>LeftoverText</name>
    <message>
        <source>A save of Info File was cut short here (Tresmora or the computer stopped) just after another computer&apos;s version of it had arrived. That version may hold changes Info File lacks: it is kept as %1 in &quot;%2&quot;. Rename it Info.trm to open it.</source>
        <translation>Ein Speichern der Info-Datei wurde hier abgebrochen (Tresmora oder der Computer hielt an), kurz nachdem die Fassung eines anderen Computers angekommen war. Diese Fassung kann Änderungen enthalten, die der Info-Datei fehlen: Sie wird als %1 in „%2“ aufbewahrt. Benennen Sie sie in Info.trm um, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Saves of Info File were cut short here (Tresmora or the computer stopped) just after another computer&apos;s versions of it had arrived. Those versions may hold changes Info File lacks: they are kept as %1 in &quot;%2&quot;. Rename one Info.trm to open it.</source>
        <translation>Speichervorgänge der Info-Datei wurden hier abgebrochen (Tresmora oder der Computer hielt an), kurz nachdem Fassungen eines anderen Computers angekommen waren. Diese Fassungen können Änderungen enthalten, die der Info-Datei fehlen: Sie werden als %1 in „%2“ aufbewahrt. Benennen Sie eine in Info.trm um, um sie zu öffnen.</translation>
    </message>
</context>
<context>
    <name>MainText</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as it is written: it is not a valid address or file name, or no program on this computer opens it. Check it for blanks or characters out of place.</source>
        <translation>„%1“ lässt sich so nicht öffnen: Es ist keine gültige Adresse und kein gültiger Dateiname, oder kein Programm auf diesem Computer öffnet es. Prüfen Sie es auf Leerzeichen oder falsche Zeichen.</translation>
    </message>
    <message>
        <source>

&quot;%1&quot; holds the last change saved on this computer, which Info File no longer shows.</source>
        <translation>

„%1“ enthält die letzte auf diesem Computer gespeicherte Änderung, die die Info-Datei nicht mehr zeigt.</translation>
    </message>
    <message>
        <source>A file-sync program has left a copy of Info File beside it: &quot;%1&quot;.%2

Merge the copy&apos;s changes into Info File? Answered No, it stays as it is and is named again at the next start.</source>
        <translation>Ein Synchronisationsprogramm hat neben der Info-Datei eine Kopie hinterlassen: „%1“.%2

Die Änderungen der Kopie in die Info-Datei übernehmen? Bei „Nein“ bleibt sie, wie sie ist, und wird beim nächsten Start wieder genannt.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The exported file holds every password in plain text: anyone who can read the file can read them. Export anyway?</source>
        <translation>Die exportierte Datei enthält jedes Passwort im Klartext: Wer die Datei lesen kann, kann sie alle lesen. Trotzdem exportieren?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in Tresmora&apos;s data folder. Whatever copies that folder (a file-sync program, your backups) would copy every password in this file too, in plain text. Export there anyway?</source>
        <translation>„%1“ liegt im Datenordner von Tresmora. Was diesen Ordner kopiert (ein Synchronisationsprogramm, Ihre Sicherungen), kopiert dann auch jedes Passwort dieser Datei im Klartext. Trotzdem dorthin exportieren?</translation>
    </message>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>%1 nach „%2“ exportiert.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;; nothing was exported.</source>
        <translation>„%1“ kann nicht geschrieben werden; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;; nothing was imported.</source>
        <translation>„%1“ kann nicht gelesen werden; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CSV file that can be read: line %2 holds a quote out of place or a quoted field that is never closed. Nothing was imported.</source>
        <translation>„%1“ ist keine lesbare CSV-Datei: Zeile %2 enthält ein falsch gesetztes Anführungszeichen oder ein nie geschlossenes Feld in Anführungszeichen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: its first row does not name the columns of a password list. Expected is one of these rows, its names in any order, other columns allowed:
Group,Title,Username,Password,URL,Notes
name,url,username,password,note
folder,name,login_uri,login_username,login_password,notes</source>
        <translation>„%1“ wurde nicht importiert: Die erste Zeile benennt nicht die Spalten einer Passwortliste. Erwartet wird eine dieser Zeilen, ihre Namen in beliebiger Reihenfolge, weitere Spalten erlaubt:
Group,Title,Username,Password,URL,Notes
name,url,username,password,note
folder,name,login_uri,login_username,login_password,notes</translation>
    </message>
    <message>
        <source>Change the info anyway?</source>
        <translation>Die Angaben trotzdem ändern?</translation>
    </message>
    <message>
        <source>Input Group Name Here</source>
        <translation>Gruppennamen hier eingeben</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Tresmora (locked)</source>
        <translation>Tresmora (gesperrt)</translation>
    </message>
    <message>
        <source> Item(s) found.</source>
        <translation> Treffer.</translation>
    </message>
    <message>
        <source>A file-sync program has left copies of Info File beside it, made when it was changed on two computers at once:

%1

Tresmora goes on with &quot;%2&quot; and does not read the copies. The Manual says how to look into them.</source>
        <translation>Ein Synchronisationsprogramm hat neben der Info-Datei Kopien hinterlassen, entstanden, als sie auf zwei Computern zugleich geändert wurde:

%1

Tresmora arbeitet mit „%2“ weiter und liest die Kopien nicht. Das Handbuch beschreibt, wie Sie sie prüfen.</translation>
    </message>
    <message>
        <source>Your changes kept outside the data folder while Info File could not be opened are all in Info File now:

&quot;%1&quot;

Delete that copy? Answered No, it stays, and Tresmora does not ask about it again until it is started anew.</source>
        <translation>Ihre Änderungen, die außerhalb des Datenordners aufbewahrt wurden, solange die Info-Datei nicht geöffnet werden konnte, stehen jetzt alle in der Info-Datei:

„%1“

Diese Kopie löschen? Mit Nein bleibt sie, und Tresmora fragt bis zum nächsten Start nicht wieder danach.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted. Delete it yourself once you no longer need it.</source>
        <translation>„%1“ konnte nicht gelöscht werden. Löschen Sie die Datei selbst, sobald Sie sie nicht mehr brauchen.</translation>
    </message>
    <message>
        <source>The item &quot;%1&quot; you were changing when Tresmora locked is no longer in Info File, so your change to it could not be put back.</source>
        <translation>Der Eintrag „%1“, den Sie beim Sperren von Tresmora gerade änderten, steht nicht mehr in der Info-Datei; Ihre Änderung daran konnte daher nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Tresmora is locked.</source>
        <translation>Tresmora ist gesperrt.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>Nothing differs</source>
        <translation>Keine Unterschiede</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> differs</source>
        <translation> unterscheidet sich</translation>
    </message>
    <message>
        <source> differ</source>
        <translation> unterscheiden sich</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; deleted</source>
        <translation>die Gruppe „%1“ gelöscht</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; renamed &quot;%2&quot;</source>
        <translation>die Gruppe „%1“ in „%2“ umbenannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; deleted</source>
        <translation>„%1“ in „%2“ gelöscht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; changed</source>
        <translation>„%1“ in „%2“ geändert</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; added</source>
        <translation>die Gruppe „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; added</source>
        <translation>„%1“ in „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>%1 more changes</source>
        <translation>%1 weitere Änderungen</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot;</source>
        <translation>die Gruppe „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot;</source>
        <translation>„%1“ in „%2“</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was deleted on this computer but given items on another one; it stays.</source>
        <translation>Die Gruppe „%1“ wurde auf diesem Computer gelöscht, auf einem anderen aber mit Einträgen gefüllt; sie bleibt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; was deleted on this computer but changed on another one; it stays.</source>
        <translation>„%1“ in „%2“ wurde auf diesem Computer gelöscht, auf einem anderen aber geändert; der Eintrag bleibt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; was deleted on another computer but changed on this one; it stays.</source>
        <translation>„%1“ in „%2“ wurde auf einem anderen Computer gelöscht, auf diesem aber geändert; der Eintrag bleibt.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; could not be renamed &quot;%2&quot;: another computer gave that name to another group.</source>
        <translation>Die Gruppe „%1“ konnte nicht in „%2“ umbenannt werden: Ein anderer Computer hat diesen Namen einer anderen Gruppe gegeben.</translation>
    </message>
    <message>
        <source>The changes made on this computer and on another one do not fit in Info File together (at most 50 groups, 100 items a group and 500 items): this computer&apos;s version is saved.</source>
        <translation>Die Änderungen dieses und eines anderen Computers passen zusammen nicht in die Info-Datei (höchstens 50 Gruppen, 100 Einträge je Gruppe und 500 Einträge): Die Fassung dieses Computers wird gespeichert.</translation>
    </message>
    <message>
        <source>Info File was changed on another computer too, and %1 changed differently there: this computer&apos;s version is saved.</source>
        <translation>Die Info-Datei wurde auch auf einem anderen Computer geändert, und dort wurde %1 anders geändert: Die Fassung dieses Computers wird gespeichert.</translation>
    </message>
</context>
<context>
    <name>OptionsText</name>
    <message>
        <source>The options could not be written to &quot;%1&quot;. They apply until Tresmora ends.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ geschrieben werden. Sie gelten, bis Tresmora beendet wird.</translation>
    </message>
    <message>
        <source>The entry that starts Tresmora at log-in could not be changed at &quot;%1&quot;.</source>
        <translation>Der Eintrag, der Tresmora bei der Anmeldung startet, konnte in „%1“ nicht geändert werden.</translation>
    </message>
    <message>
        <source>This desktop shows no tray: closing the window ends Tresmora.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich: Schließen des Fensters beendet Tresmora.</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <source>Choose what each column of &quot;%1&quot; holds, then Import. Columns kept as description lines become lines &quot;Name: value&quot; of their item.</source>
        <translation>Wählen Sie, was jede Spalte von „%1“ enthält, dann Importieren. Als Beschreibungszeilen behaltene Spalten werden Zeilen „Name: Wert“ ihres Eintrags.</translation>
    </message>
    <message>
        <source>Read this way, line %1 holds a quote out of place or a quoted field that is never closed. Choose another separator or encoding.</source>
        <translation>So gelesen, enthält Zeile %1 ein falsch gesetztes Anführungszeichen oder ein nie geschlossenes Feld in Anführungszeichen. Wählen Sie ein anderes Trennzeichen oder eine andere Kodierung.</translation>
    </message>
    <message>
        <source>Choose a column for the login name and one for the password: every item needs both.</source>
        <translation>Wählen Sie eine Spalte für den Benutzernamen und eine für das Passwort: Jeder Eintrag braucht beides.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no rows to import.</source>
        <translation>„%1“ enthält keine Zeilen zum Importieren.</translation>
    </message>
</context>
<context>
    <name>ProtectionText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2. The files are not protected.</source>
        <translation>„%1“ kann nicht gelesen werden: %2. Die Dateien sind nicht geschützt.</translation>
    </message>
    <message>
        <source> The files are not protected.</source>
        <translation> Die Dateien sind nicht geschützt.</translation>
    </message>
    <message>
        <source>The records are protected, but &quot;%1&quot; could not be removed: %2. Tresmora tries again at the next start.</source>
        <translation>Die Datensätze sind geschützt, aber „%1“ konnte nicht entfernt werden: %2. Tresmora versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source> The files stay protected.</source>
        <translation> Die Dateien bleiben geschützt.</translation>
    </message>
    <message>
        <source>Your protected version could not be kept beside Info File. The files stay protected.</source>
        <translation>Ihre geschützte Fassung konnte nicht neben der Info-Datei aufbewahrt werden. Die Dateien bleiben geschützt.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;. The files stay protected.</source>
        <translation>„%1“ kann nicht geschrieben werden. Die Dateien bleiben geschützt.</translation>
    </message>
    <message>
        <source>Protecting the files encrypts Info.trm with a key made from your entry password and removes user.dat, which holds the entry password. From then on only the entry password opens your records.

If you forget the entry password, the records can never be recovered, not even from user.dat.</source>
        <translation>Beim Schützen wird Info.trm mit einem aus Ihrem Zugangspasswort erzeugten Schlüssel verschlüsselt und user.dat, das das Zugangspasswort enthält, entfernt. Danach öffnet nur noch das Zugangspasswort Ihre Datensätze.

Wenn Sie das Zugangspasswort vergessen, lassen sich die Datensätze nie mehr wiederherstellen, auch nicht aus user.dat.</translation>
    </message>
    <message>
        <source>

Protect the files now?</source>
        <translation>

Die Dateien jetzt schützen?</translation>
    </message>
    <message>
        <source>These copies of your records in the data folder are not protected, so anyone who can read the folder can read every password in them:

%1

Seal them under the new key as well (they then open with the entry password, as Info.trm does), or delete them?</source>
        <translation>Diese Kopien Ihrer Datensätze im Datenordner sind nicht geschützt; wer den Ordner lesen kann, kann jedes Passwort darin lesen:

%1

Sie ebenfalls mit dem neuen Schlüssel versiegeln (sie öffnen sich dann wie Info.trm mit dem Zugangspasswort) oder löschen?</translation>
    </message>
    <message>
        <source>Protect and Seal Them</source>
        <translation>Schützen und versiegeln</translation>
    </message>
    <message>
        <source>Protect and Delete Them</source>
        <translation>Schützen und löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The records are protected, but these copies could not be sealed and are left unprotected:

%1</source>
        <translation>Die Datensätze sind geschützt, aber diese Kopien konnten nicht versiegelt werden und bleiben ungeschützt:

%1</translation>
    </message>
    <message>
        <source>The records are protected, but these copies could not be deleted:

%1</source>
        <translation>Die Datensätze sind geschützt, aber diese Kopien konnten nicht gelöscht werden:

%1</translation>
    </message>
    <message>
        <source>The files were protected with another entry password on another computer, so Info File no longer opens with the one this window was unlocked with.</source>
        <translation>Die Dateien wurden auf einem anderen Computer mit einem anderen Zugangspasswort geschützt; die Info-Datei öffnet sich daher nicht mehr mit dem, mit dem dieses Fenster entsperrt wurde.</translation>
    </message>
    <message>
        <source>The files were protected with the entry password on another computer, so Info File can no longer be read without it.</source>
        <translation>Die Dateien wurden auf einem anderen Computer mit dem Zugangspasswort geschützt; die Info-Datei lässt sich daher ohne es nicht mehr lesen.</translation>
    </message>
    <message>
        <source>Info.trm was replaced by an unprotected file while your files are protected. Anyone who can write into the data folder can make such a file, so Tresmora does not show it unless you say so.

Keep your own protected version (the unprotected file is then kept beside it as a backup, sealed under your entry password), or switch protection off and take the unprotected file?</source>
        <translation>Info.trm wurde durch eine ungeschützte Datei ersetzt, obwohl Ihre Dateien geschützt sind. Jeder, der in den Datenordner schreiben kann, kann eine solche Datei anlegen; Tresmora zeigt sie daher nur, wenn Sie es wünschen.

Ihre eigene geschützte Fassung behalten (die ungeschützte Datei wird dann als Sicherung daneben aufbewahrt, versiegelt mit Ihrem Zugangspasswort) oder den Schutz ausschalten und die ungeschützte Datei übernehmen?</translation>
    </message>
    <message>
        <source>Keep My Version</source>
        <translation>Meine Fassung behalten</translation>
    </message>
    <message>
        <source>Switch Off and Take It</source>
        <translation>Ausschalten und übernehmen</translation>
    </message>
    <message>
        <source>Protection is switched off and the unprotected Info.trm is shown. Your protected version is kept as &quot;%1&quot;; it opens with the entry password.</source>
        <translation>Der Schutz ist ausgeschaltet, und die ungeschützte Info.trm wird angezeigt. Ihre geschützte Fassung ist als „%1“ aufbewahrt; sie öffnet sich mit dem Zugangspasswort.</translation>
    </message>
    <message>
        <source>Info.trm in this data folder was protected when Tresmora last used it on this computer, but now it is not: it was replaced by an unprotected file, which anyone who can write into the folder could have made. Check its items before you trust them, and switch protection on again from the File menu if you want it.</source>
        <translation>Info.trm in diesem Datenordner war geschützt, als Tresmora sie auf diesem Computer zuletzt benutzte, jetzt aber nicht mehr: Sie wurde durch eine ungeschützte Datei ersetzt, die jeder hätte anlegen können, der in den Ordner schreiben kann. Prüfen Sie ihre Einträge, bevor Sie ihnen vertrauen, und schalten Sie den Schutz im Menü „Datei“ wieder ein, wenn Sie ihn wünschen.</translation>
    </message>
    <message>
        <source>Stop protecting the files? Info.trm and user.dat will again be only scrambled, and anyone who can read the data folder can read every password in them.</source>
        <translation>Die Dateien nicht mehr schützen? Info.trm und user.dat sind dann wieder nur verschleiert, und wer den Datenordner lesen kann, kann jedes Passwort darin lesen.</translation>
    </message>
    <message>
        <source>Info.trm in this data folder was protected when Tresmora last used it on this computer, but now it is not, and user.dat is gone: the files were replaced, by a sync tool or by anyone who can write into the folder.

Setting up anew starts a new, empty Info.trm under a new entry password and keeps the unprotected file beside it as a backup. Exit to look at the folder first, for example to put your protected Info.trm back.</source>
        <translation>Info.trm in diesem Datenordner war geschützt, als Tresmora sie auf diesem Computer zuletzt benutzte, jetzt aber nicht mehr, und user.dat fehlt: Die Dateien wurden ersetzt, von einem Synchronisierungsprogramm oder von jemandem, der in den Ordner schreiben kann.

Neu einrichten beginnt eine neue, leere Info.trm mit einem neuen Zugangspasswort und bewahrt die ungeschützte Datei daneben als Sicherung auf. Beenden Sie Tresmora, um sich zuerst den Ordner anzusehen, etwa um Ihre geschützte Info.trm zurückzulegen.</translation>
    </message>
    <message>
        <source>Set Up Anew</source>
        <translation>Neu einrichten</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>it is not a protected file</source>
        <translation>es ist keine geschützte Datei</translation>
    </message>
    <message>
        <source>it is too short to hold its protected contents, so it is damaged</source>
        <translation>sie ist zu kurz für ihren geschützten Inhalt und daher beschädigt</translation>
    </message>
    <message>
        <source>it asks for a key derivation of %1 passes over %2 KiB of memory, where %3 to %4 passes and %5 MiB to %6 GiB are accepted; it is damaged or was not written by Tresmora</source>
        <translation>sie verlangt eine Schlüsselableitung mit %1 Durchläufen über %2 KiB Speicher, zulässig sind %3 bis %4 Durchläufe und %5 MiB bis %6 GiB; sie ist beschädigt oder wurde nicht von Tresmora geschrieben</translation>
    </message>
    <message>
        <source>Cannot open Info File: %1.</source>
        <translation>Die Info-Datei lässt sich nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>Info File not saved: a backup of the records that could not be loaded could not be written beside it.</source>
        <translation>Info-Datei nicht gespeichert: Eine Sicherung der Datensätze, die nicht geladen werden konnten, ließ sich nicht daneben schreiben.</translation>
    </message>
    <message>
        <source>Some records of Info File could not be loaded and are left out of it from now on.</source>
        <translation>Einige Datensätze der Info-Datei konnten nicht geladen werden und fehlen ab jetzt darin.</translation>
    </message>
    <message>
        <source>Info File was changed by another program since Tresmora last read it, and your change is saved over it.</source>
        <translation>Die Info-Datei wurde von einem anderen Programm geändert, seit Tresmora sie zuletzt gelesen hat, und Ihre Änderung wird darüber gespeichert.</translation>
    </message>
    <message>
        <source>Info File not saved: another program has changed it, and the new file cannot be read yet (it may still be arriving, or be damaged). Your change stays in the window and is saved once the file can be read.</source>
        <translation>Info-Datei nicht gespeichert: Ein anderes Programm hat sie geändert, und die neue Datei lässt sich noch nicht lesen (sie kommt vielleicht noch an oder ist beschädigt). Ihre Änderung bleibt im Fenster und wird gespeichert, sobald die Datei lesbar ist.</translation>
    </message>
    <message>
        <source>Info File not saved: another program has changed it, and a copy of that version could not be written beside it.</source>
        <translation>Info-Datei nicht gespeichert: Ein anderes Programm hat sie geändert, und eine Kopie dieser Fassung ließ sich nicht daneben schreiben.</translation>
    </message>
    <message>
        <source>Your last changes could not be saved in Info File; they are kept as &quot;%1&quot;.</source>
        <translation>Ihre letzten Änderungen konnten nicht in der Info-Datei gespeichert werden; sie sind als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with another entry password on another computer. Restart Tresmora and unlock it with that password.</source>
        <translation>Info-Datei nicht gespeichert: Sie wurde auf einem anderen Computer mit einem anderen Zugangspasswort geschützt. Starten Sie Tresmora neu und entsperren Sie es mit diesem Passwort.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with the entry password on another computer. Restart Tresmora and unlock it with that password. Changes not saved by then are kept outside the data folder.</source>
        <translation>Info-Datei nicht gespeichert: Sie wurde auf einem anderen Computer mit dem Zugangspasswort geschützt. Starten Sie Tresmora neu und entsperren Sie es mit diesem Passwort. Bis dahin nicht gespeicherte Änderungen werden außerhalb des Datenordners aufbewahrt.</translation>
    </message>
    <message>
        <source>Your last changes could not be saved in Info File, nor kept in a copy beside it.</source>
        <translation>Ihre letzten Änderungen konnten weder in der Info-Datei gespeichert noch in einer Kopie daneben aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Info File not saved: it was replaced by an unprotected file, which Tresmora neither shows nor saves over without asking you. Your change stays in the window.</source>
        <translation>Info-Datei nicht gespeichert: Sie wurde durch eine ungeschützte Datei ersetzt, die Tresmora ohne Ihre Zustimmung weder anzeigt noch überschreibt. Ihre Änderung bleibt im Fenster.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with the entry password on another computer, and Tresmora needs that password to open it. Your change stays in the window.</source>
        <translation>Info-Datei nicht gespeichert: Sie wurde auf einem anderen Computer mit dem Zugangspasswort geschützt, und Tresmora braucht dieses Passwort, um sie zu öffnen. Ihre Änderung bleibt im Fenster.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with another entry password on another computer, and Tresmora needs that password to open it. Your change stays in the window.</source>
        <translation>Info-Datei nicht gespeichert: Sie wurde auf einem anderen Computer mit einem anderen Zugangspasswort geschützt, und Tresmora braucht dieses Passwort, um sie zu öffnen. Ihre Änderung bleibt im Fenster.</translation>
    </message>
    <message>
        <source>Your last changes could not be saved in Info File, which is now protected with an entry password this window was not unlocked with. So that nothing unprotected is written into the data folder, they are kept outside it, readable by you only, as &quot;%1&quot;.</source>
        <translation>Ihre letzten Änderungen konnten nicht in der Info-Datei gespeichert werden, die jetzt mit einem Zugangspasswort geschützt ist, mit dem dieses Fenster nicht entsperrt wurde. Damit nichts Ungeschütztes in den Datenordner geschrieben wird, sind sie außerhalb davon aufbewahrt, nur für Sie lesbar, als „%1“.</translation>
    </message>
    <message>
        <source>The changes kept outside the data folder while Info File could not be opened are now sealed under the entry password:

%1

Each opens with it when put in place of Info File; delete them once you have taken up what you need.</source>
        <translation>Die Änderungen, die außerhalb des Datenordners aufbewahrt wurden, solange sich die Info-Datei nicht öffnen ließ, sind jetzt mit dem Zugangspasswort versiegelt:

%1

Jede öffnet sich damit, wenn sie an die Stelle der Info-Datei gelegt wird; löschen Sie sie, sobald Sie übernommen haben, was Sie brauchen.</translation>
    </message>
    <message>
        <source>Your protected version is written back to Info File. The unprotected file is kept, sealed under your entry password, as &quot;%1&quot;.</source>
        <translation>Ihre geschützte Fassung ist in die Info-Datei zurückgeschrieben. Die ungeschützte Datei ist, mit Ihrem Zugangspasswort versiegelt, als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot;</source>
        <translation>„%1“ als „%2“</translation>
    </message>
    <message>
        <source>Info File holds more than one group of the same name. The later ones are kept apart under new names: %1.</source>
        <translation>Die Info-Datei enthält mehrere Gruppen gleichen Namens. Die späteren werden unter neuen Namen getrennt gehalten: %1.</translation>
    </message>
    <message>
        <source>Info File does not exist.</source>
        <translation>Die Info-Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Open InfoFile error while init</source>
        <translation>Fehler beim Öffnen der Info-Datei während des Starts</translation>
    </message>
    <message>
        <source>InfoFile damaged while checking</source>
        <translation>Die Info-Datei ist beschädigt</translation>
    </message>
    <message>
        <source>Version Error</source>
        <translation>Falsche Version</translation>
    </message>
    <message>
        <source>Cannot read group</source>
        <translation>Gruppe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>skip record withoud title</source>
        <translation>Datensatz ohne Titel übersprungen</translation>
    </message>
    <message>
        <source>skip record withoud login</source>
        <translation>Datensatz ohne Benutzernamen übersprungen</translation>
    </message>
    <message>
        <source>skip record withoud password</source>
        <translation>Datensatz ohne Passwort übersprungen</translation>
    </message>
    <message>
        <source>Info File ends early; the records before the break are loaded.</source>
        <translation>Die Info-Datei endet vorzeitig; die Datensätze vor dem Abbruch sind geladen.</translation>
    </message>
    <message>
        <source>Info File holds more than 500 items; only the first 500 are loaded.</source>
        <translation>Die Info-Datei enthält mehr als 500 Einträge; nur die ersten 500 sind geladen.</translation>
    </message>
    <message>
        <source>Info File holds more than 50 groups; only the first 50 are loaded.</source>
        <translation>Die Info-Datei enthält mehr als 50 Gruppen; nur die ersten 50 sind geladen.</translation>
    </message>
    <message>
        <source>A group in Info File holds more than 100 items; only its first 100 are loaded.</source>
        <translation>Eine Gruppe der Info-Datei enthält mehr als 100 Einträge; nur ihre ersten 100 sind geladen.</translation>
    </message>
    <message>
        <source>Write InfoFile error while saving; the file keeps its previous contents.</source>
        <translation>Fehler beim Schreiben der Info-Datei; die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>Info File not saved: it could not be read at start, and saving would replace it.</source>
        <translation>Info-Datei nicht gespeichert: Sie konnte beim Start nicht gelesen werden, und Speichern würde sie ersetzen.</translation>
    </message>
    <message>
        <source>Info File not saved: a description line cannot read &quot;&lt;/Dscp&gt;&quot;. Change that line.</source>
        <translation>Info-Datei nicht gespeichert: Eine Beschreibungszeile darf nicht „&lt;/Dscp&gt;“ lauten. Ändern Sie diese Zeile.</translation>
    </message>
    <message>
        <source>Info File is protected and does not open with the entry password given at start; it is left as it is.</source>
        <translation>Die Info-Datei ist geschützt und öffnet sich nicht mit dem beim Start eingegebenen Zugangspasswort; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>file to open is a named pipe, not a regular file</source>
        <translation>die zu öffnende Datei ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>file to open is a socket, not a regular file</source>
        <translation>die zu öffnende Datei ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>file to open is a device, not a regular file</source>
        <translation>die zu öffnende Datei ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>file to open is not a regular file</source>
        <translation>die zu öffnende Datei ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tresmora is already running.</source>
        <translation>Tresmora läuft bereits.</translation>
    </message>
</context>
<context>
    <name>StartupText</name>
    <message>
        <source>Cannot create &quot;%1&quot;. Tresmora will close.</source>
        <translation>„%1“ kann nicht angelegt werden. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; completely; its previous contents are kept. Tresmora will close.</source>
        <translation>„%1“ kann nicht vollständig geschrieben werden; der bisherige Inhalt bleibt erhalten. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; completely. Tresmora will close.</source>
        <translation>„%1“ kann nicht vollständig geschrieben werden. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2. Tresmora will close.</source>
        <translation>„%1“ kann nicht gelesen werden: %2. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is left over beside the protected &quot;%2&quot; and could not be removed: %3. It holds the entry password: remove it by hand.</source>
        <translation>„%1“ ist neben der geschützten „%2“ übrig geblieben und konnte nicht entfernt werden: %3. Sie enthält das Zugangspasswort: Entfernen Sie sie von Hand.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; to keep it: %2. Tresmora will close.</source>
        <translation>„%1“ kann zum Aufbewahren nicht gelesen werden: %2. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; beside it. Tresmora will close.</source>
        <translation>Neben „%1“ kann keine Kopie davon aufbewahrt werden. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was found without &quot;%2&quot;. It is kept as &quot;%3&quot;, and a new, empty &quot;%1&quot; is started.</source>
        <translation>„%1“ wurde ohne „%2“ gefunden. Sie wird als „%3“ aufbewahrt, und eine neue, leere „%1“ wird begonnen.</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Input Entry Password</source>
        <translation>Zugangspasswort eingeben</translation>
    </message>
    <message>
        <source>Entry Password Incorrect</source>
        <translation>Falsches Zugangspasswort</translation>
    </message>
    <message>
        <source>Welcome to Tresmora. Set your Entry Password please. Password cannot be empty or have space character.</source>
        <translation>Willkommen bei Tresmora. Bitte legen Sie Ihr Zugangspasswort fest. Es darf weder leer sein noch Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Set your Entry Password please. </source>
        <translation>Bitte legen Sie Ihr Zugangspasswort fest. </translation>
    </message>
    <message>
        <source>Re-input Entry Password to confirm.</source>
        <translation>Zugangspasswort zur Bestätigung wiederholen.</translation>
    </message>
    <message>
        <source>Passwords are different. Re-input please.</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Password cannot have space character.</source>
        <translation>Das Passwort darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>%1. Tresmora will close.</source>
        <translation>%1. Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>%1 Tresmora will close.</source>
        <translation>%1 Tresmora wird beendet.</translation>
    </message>
    <message>
        <source>user.dat, which holds the entry password, is no longer in the data folder, so Tresmora cannot check the entry password and stays locked. Your changes were saved before the lock.

To go on, exit Tresmora and start it again.</source>
        <translation>user.dat, die das Zugangspasswort enthält, ist nicht mehr im Datenordner. Tresmora kann das Zugangspasswort daher nicht prüfen und bleibt gesperrt. Ihre Änderungen wurden vor dem Sperren gespeichert.

Um fortzufahren, beenden Sie Tresmora und starten es erneut.</translation>
    </message>
    <message>
        <source>Stay Locked</source>
        <translation>Gesperrt lassen</translation>
    </message>
    <message>
        <source>Exit Tresmora</source>
        <translation>Tresmora beenden</translation>
    </message>
</context>
<context>
    <name>StrengthNoticeText</name>
    <message>
        <source>Your entry password&apos;s strength: %1 bits (%2).</source>
        <translation>Stärke Ihres Zugangspassworts: %1 Bit (%2).</translation>
    </message>
    <message>
        <source> A stolen copy of Info.trm could be opened by guessing it. Consider choosing a stronger one with File &gt; &quot;Change Entry Password&quot; first.</source>
        <translation> Eine gestohlene Kopie von Info.trm ließe sich durch Erraten öffnen. Wählen Sie am besten zuerst mit Datei &gt; „Zugangspasswort ändern“ ein stärkeres.</translation>
    </message>
</context>
<context>
    <name>StrengthText</name>
    <message>
        <source>Strength: %1 bits (%2)</source>
        <translation>Stärke: %1 Bit (%2)</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Tresmora developers</source>
        <translation>Copyright (C) 2026 Die Tresmora-Entwickler</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Dezember 2026</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Öffnet die Startseite im Webbrowser</translation>
    </message>
</context>
<context>
    <name>TfrmAddItem</name>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Empties every field</source>
        <translation>Leert alle Felder</translation>
    </message>
</context>
<context>
    <name>TfrmGenerate</name>
    <message>
        <source>Generate Password</source>
        <translation>Passwort erzeugen</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Number of characters, 4 to 128</source>
        <translation>Anzahl der Zeichen, 4 bis 128</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters</source>
        <translation>&amp;Großbuchstaben</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A bis Z</translation>
    </message>
    <message>
        <source>L&amp;ower-case letters</source>
        <translation>Klein&amp;buchstaben</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>a to z</source>
        <translation>a bis z</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;Ziffern</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 bis 9</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Sonderzeichen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>The punctuation marks of the keyboard</source>
        <translation>Die Satz- und Sonderzeichen der Tastatur</translation>
    </message>
    <message>
        <source>Leave out loo&amp;k-alikes</source>
        <translation>&amp;Verwechselbare weglassen</translation>
    </message>
    <message>
        <source>Leave out look-alikes</source>
        <translation>Verwechselbare weglassen</translation>
    </message>
    <message>
        <source>No 0, O, o, 1, l, I or vertical bar</source>
        <translation>Kein 0, O, o, 1, l, I oder senkrechter Strich</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Draw another password</source>
        <translation>Ein anderes Passwort ziehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Put the password into the field</source>
        <translation>Das Passwort ins Feld übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
</context>
<context>
    <name>TfrmImportPreview</name>
    <message>
        <source>Import Preview</source>
        <translation>Importvorschau</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>UTF-8 or single-byte</source>
        <translation>UTF-8 oder Einzelbyte</translation>
    </message>
    <message>
        <source>UTF-16, little endian</source>
        <translation>UTF-16, Little Endian</translation>
    </message>
    <message>
        <source>UTF-16, big endian</source>
        <translation>UTF-16, Big Endian</translation>
    </message>
    <message>
        <source>&amp;First row holds names</source>
        <translation>&amp;Erste Zeile enthält Namen</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht lesen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Login name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description line &quot;Name: value&quot;</source>
        <translation>Beschreibungszeile „Name: Wert“</translation>
    </message>
    <message>
        <source>E-mail (the login name where none)</source>
        <translation>E-Mail (Benutzername, wo keiner)</translation>
    </message>
    <message>
        <source>Kind of entry</source>
        <translation>Art der Zeile</translation>
    </message>
    <message>
        <source>Description lines as they are</source>
        <translation>Beschreibungszeilen unverändert</translation>
    </message>
    <message>
        <source>Lines holding login name and password</source>
        <translation>Zeilen mit Benutzername und Passwort</translation>
    </message>
    <message>
        <source>Folder id</source>
        <translation>Ordner-ID</translation>
    </message>
    <message>
        <source>Parent folder id</source>
        <translation>ID des übergeordneten Ordners</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kartennummer</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Modify the info below</source>
        <translation>Angaben unten ändern</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Eintrag suchen</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search In</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Change Entry Password</source>
        <translation>Zugangspasswort ändern</translation>
    </message>
    <message>
        <source>Protect Files with the Entry Password</source>
        <translation>Dateien mit dem Zugangspasswort schützen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Import with Preview...</source>
        <translation>Mit Vorschau importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tresmora</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Generate Password...</source>
        <translation>Passwort erzeugen...</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Show Application</source>
        <translation>Anwendung zeigen</translation>
    </message>
    <message>
        <source>Copy Current Login</source>
        <translation>Aktuellen Benutzernamen kopieren</translation>
    </message>
    <message>
        <source>Copy Current Password</source>
        <translation>Aktuelles Passwort kopieren</translation>
    </message>
    <message>
        <source>Go to Current URL</source>
        <translation>Aktuelle URL öffnen</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Groups and items</source>
        <translation>Gruppen und Einträge</translation>
    </message>
    <message>
        <source>Copy Login</source>
        <translation>Benutzernamen kopieren</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Passwort kopieren</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>Space or Enter selects the item; F2 renames it; the menu key opens its commands</source>
        <translation>Leertaste oder Eingabe wählt den Eintrag; F2 benennt ihn um; die Menütaste öffnet seine Befehle</translation>
    </message>
    <message>
        <source>Lets you change the login, password, URL and description of the selected item</source>
        <translation>Erlaubt, Benutzername, Passwort, URL und Beschreibung des gewählten Eintrags zu ändern</translation>
    </message>
    <message>
        <source>Shows the password instead of asterisks</source>
        <translation>Zeigt das Passwort statt Sternchen</translation>
    </message>
    <message>
        <source>Copies the login name to the clipboard</source>
        <translation>Kopiert den Benutzernamen in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copies the password to the clipboard</source>
        <translation>Kopiert das Passwort in die Zwischenablage</translation>
    </message>
    <message>
        <source>Opens the URL in the web browser</source>
        <translation>Öffnet die URL im Webbrowser</translation>
    </message>
    <message>
        <source>Saves the changes made to the item</source>
        <translation>Speichert die Änderungen am Eintrag</translation>
    </message>
    <message>
        <source>The text to search the items for</source>
        <translation>Der Text, nach dem in den Einträgen gesucht wird</translation>
    </message>
    <message>
        <source>Search in titles</source>
        <translation>In Titeln suchen</translation>
    </message>
    <message>
        <source>Search in login names</source>
        <translation>In Benutzernamen suchen</translation>
    </message>
    <message>
        <source>Search in URLs</source>
        <translation>In URLs suchen</translation>
    </message>
    <message>
        <source>Search in descriptions</source>
        <translation>In Beschreibungen suchen</translation>
    </message>
    <message>
        <source>Selects the previous item found</source>
        <translation>Wählt den vorigen Treffer</translation>
    </message>
    <message>
        <source>Selects the next item found</source>
        <translation>Wählt den nächsten Treffer</translation>
    </message>
    <message>
        <source>Password Health...</source>
        <translation>Passwort-Check...</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Clear the clipboard after</source>
        <translation>Zwischenablage leeren nach</translation>
    </message>
    <message>
        <source>Seconds before the clipboard is cleared</source>
        <translation>Sekunden, bis die Zwischenablage geleert wird</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Sperren nach</translation>
    </message>
    <message>
        <source>Minutes without use before locking</source>
        <translation>Minuten ohne Benutzung bis zum Sperren</translation>
    </message>
    <message>
        <source>minutes without use</source>
        <translation>Minuten ohne Benutzung</translation>
    </message>
    <message>
        <source>Lock when the screen locks or the computer sleeps</source>
        <translation>Sperren, wenn der Bildschirm gesperrt wird oder der Computer schläft</translation>
    </message>
    <message>
        <source>No desktop message bus was found: the screen lock and sleep go unnoticed.</source>
        <translation>Kein Nachrichtenbus der Arbeitsumgebung gefunden: Bildschirmsperre und Ruhezustand bleiben unbemerkt.</translation>
    </message>
    <message>
        <source>Lock when hidden to the tray</source>
        <translation>Sperren, wenn in den Infobereich verborgen</translation>
    </message>
    <message>
        <source>Closing the window hides it to the tray</source>
        <translation>Schließen verbirgt das Fenster im Infobereich</translation>
    </message>
    <message>
        <source>Start Tresmora when I log in</source>
        <translation>Tresmora bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
