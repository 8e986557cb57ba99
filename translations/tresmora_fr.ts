<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddItemText</name>
    <message>
        <source>Discard all your input?</source>
        <translation>Abandonner toute votre saisie&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AppText</name>
    <message>
        <source>Tresmora is already running, and its window is open on this desktop: switch to it from the desktop&apos;s list of windows or its overview.</source>
        <translation>Tresmora est déjà lancé et sa fenêtre est ouverte sur ce bureau&#xa0;: passez-y depuis la liste des fenêtres ou la vue d&apos;ensemble du bureau.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordText</name>
    <message>
        <source> The previous entry password stays in force.</source>
        <translation> L&apos;ancien mot de passe d&apos;accès reste en vigueur.</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Input New Entry Password</source>
        <translation>Saisissez le nouveau mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>Re-input New Entry Password</source>
        <translation>Saisissez à nouveau le nouveau mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>New password cannot be blank.</source>
        <translation>Le nouveau mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>New Password cannot have sapce character.</source>
        <translation>Le nouveau mot de passe ne peut pas contenir d&apos;espace.</translation>
    </message>
    <message>
        <source>New Entry Passwords are different, input again.</source>
        <translation>Les nouveaux mots de passe d&apos;accès diffèrent. Saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>Open File error while changing password</source>
        <translation>Erreur d&apos;ouverture du fichier lors du changement de mot de passe</translation>
    </message>
    <message>
        <source>Write File error while changing password; the previous entry password stays in force.</source>
        <translation>Erreur d&apos;écriture du fichier lors du changement de mot de passe&#xa0;; l&apos;ancien mot de passe d&apos;accès reste en vigueur.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Tresmora keeps log-in records, items in named groups, behind one entry password.
It works in its working directory: Info.trm holds the groups and items, user.dat
the entry password. tresmora-launch chooses the data folder, prepares it and
starts Tresmora there; see tresmora(1) and tresmora-launch(1).</source>
        <translation>Tresmora garde des identifiants, des éléments rangés en groupes nommés, derrière un
seul mot de passe d&apos;accès. Il travaille dans son répertoire de travail&#xa0;: Info.trm
contient les groupes et les éléments, user.dat le mot de passe d&apos;accès.
tresmora-launch choisit le dossier de données, le prépare et y lance Tresmora&#xa0;;
voir tresmora(1) et tresmora-launch(1).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ConflictText</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, et </translation>
    </message>
    <message>
        <source>Merged &quot;%1&quot;, a copy a file-sync program kept aside: %2.</source>
        <translation>«&#xa0;%1&#xa0;», une copie mise de côté par un programme de synchronisation, a été fusionnée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, left by a file-sync program, held nothing new; it is renamed &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;», laissé par un programme de synchronisation, ne contenait rien de nouveau&#xa0;; il est renommé «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Merged &quot;%1&quot;: %2 changed differently in the copy and in Info File. Info File&apos;s version is kept; the copy&apos;s stays in &quot;%3&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» fusionné&#xa0;: %2 a été modifié différemment dans la copie et dans le fichier Info. La version du fichier Info est conservée&#xa0;; celle de la copie reste dans «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not merged: its changes and Info File&apos;s do not fit in one file (at most 50 groups, 100 items a group and 500 items).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été fusionné&#xa0;: ses modifications et celles du fichier Info ne tiennent pas dans un seul fichier (au plus 50 groupes, 100 éléments par groupe et 500 éléments).</translation>
    </message>
    <message>
        <source>Merged &quot;%1&quot;, but it could not be renamed &quot;%2&quot;: it is merged again at the next start, which changes nothing more.</source>
        <translation>«&#xa0;%1&#xa0;» fusionné, mais il n&apos;a pas pu être renommé «&#xa0;%2&#xa0;»&#xa0;: il sera fusionné à nouveau au prochain démarrage, ce qui ne change plus rien.</translation>
    </message>
    <message>
        <source> It is older than Info File: the copy was last changed %1, Info File %2. It holds %3; merging it would %4.</source>
        <translation> Elle est plus ancienne que le fichier Info&#xa0;: la copie a été modifiée le %1, le fichier Info le %2. Elle contient %3&#xa0;; la fusionner reviendrait à %4.</translation>
    </message>
    <message>
        <source>bring back %1 that Info File does not hold (deleted since the copy was made, or new on the other computer): %2</source>
        <translation>rétablir %1 absents du fichier Info (supprimés depuis la copie, ou nouveaux sur l&apos;autre ordinateur)&#xa0;: %2</translation>
    </message>
    <message>
        <source>change %1 back to the copy&apos;s older version: %2</source>
        <translation>ramener %1 à l&apos;ancienne version de la copie&#xa0;: %2</translation>
    </message>
    <message>
        <source>change nothing in Info File</source>
        <translation>ne rien changer au fichier Info</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tresmora: cannot show a window: this is a Wayland session without an X server, and Qt&apos;s Wayland platform plug-in is not installed.
Install the package qt6-wayland (sudo apt-get install qt6-wayland) and start Tresmora again.
</source>
        <translation>tresmora&#xa0;: impossible d&apos;afficher une fenêtre&#xa0;: cette session Wayland n&apos;a pas de serveur X, et le module de plateforme Wayland de Qt n&apos;est pas installé.
Installez le paquet qt6-wayland (sudo apt-get install qt6-wayland) et relancez Tresmora.
</translation>
    </message>
    <message>
        <source>tresmora: cannot show a window: there is no display (neither WAYLAND_DISPLAY nor DISPLAY is set).
Start Tresmora from a desktop session.
</source>
        <translation>tresmora&#xa0;: impossible d&apos;afficher une fenêtre&#xa0;: il n&apos;y a pas d&apos;affichage (ni WAYLAND_DISPLAY ni DISPLAY n&apos;est défini).
Lancez Tresmora depuis une session de bureau.
</translation>
    </message>
    <message>
        <source>tresmora: cannot show a window: Qt&apos;s X11 platform plug-in is not installed.
Install the package libqt6gui6 and start Tresmora again.
</source>
        <translation>tresmora&#xa0;: impossible d&apos;afficher une fenêtre&#xa0;: le module de plateforme X11 de Qt n&apos;est pas installé.
Installez le paquet libqt6gui6 et relancez Tresmora.
</translation>
    </message>
</context>
<context>
    <name>EntryCheckText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GenerateText</name>
    <message>
        <source>Generate Password...</source>
        <translation>Générer un mot de passe...</translation>
    </message>
</context>
<context>
    <name>GeneratorText</name>
    <message>
        <source>Strength: %1 bits (%2), exact for these choices</source>
        <translation>Robustesse&#xa0;: %1 bits (%2), exacte pour ces choix</translation>
    </message>
    <message>
        <source>Tick at least one kind of character.</source>
        <translation>Cochez au moins un type de caractères.</translation>
    </message>
    <message>
        <source>The password must be at least %1 characters long: one from each kind of character ticked.</source>
        <translation>Le mot de passe doit compter au moins %1 caractères&#xa0;: un de chaque type coché.</translation>
    </message>
</context>
<context>
    <name>HealthText</name>
    <message>
        <source>Passwords of %1 items looked at.
</source>
        <translation>Mots de passe de %1 éléments examinés.
</translation>
    </message>
    <message>
        <source>
Weak passwords (below %1 bits): %2
</source>
        <translation>
Mots de passe faibles (moins de %1 bits)&#xa0;: %2
</translation>
    </message>
    <message>
        <source>  %1: %2 bits (%3)
</source>
        <translation>  %1&#xa0;: %2 bits (%3)
</translation>
    </message>
    <message>
        <source>
Passwords used by more than one item: %1
</source>
        <translation>
Mots de passe utilisés par plusieurs éléments&#xa0;: %1
</translation>
    </message>
    <message>
        <source>
Passwords in the breached-password list: %1
</source>
        <translation>
Mots de passe présents dans la liste de mots de passe divulgués&#xa0;: %1
</translation>
    </message>
    <message>
        <source>  %1: seen %2 times
</source>
        <translation>  %1&#xa0;: vu %2 fois
</translation>
    </message>
    <message>
        <source>  The look-up stopped: %1.
</source>
        <translation>  La recherche s&apos;est arrêtée&#xa0;: %1.
</translation>
    </message>
    <message>
        <source>Password Health</source>
        <translation>Santé des mots de passe</translation>
    </message>
    <message>
        <source>Check a &amp;Breached-Password List...</source>
        <translation>Vérifier une liste de mots de passe &amp;divulgués...</translation>
    </message>
    <message>
        <source>Breached-Password List</source>
        <translation>Liste de mots de passe divulgués</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Left out, as the record file could not keep them:</source>
        <translation>Laissés de côté, car le fichier d&apos;enregistrements ne pouvait pas les garder&#xa0;:</translation>
    </message>
    <message>
        <source>Groups full at 100 items went on in: %1.</source>
        <translation>Les groupes pleins à 100 éléments se poursuivent dans&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Kept as description lines &quot;Name: value&quot;: %1.</source>
        <translation>Gardées comme lignes de description «&#xa0;Nom&#xa0;: valeur&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <translation>Non lues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No login name</source>
        <translation>Pas d&apos;identifiant</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Pas de mot de passe</translation>
    </message>
    <message>
        <source>A notes line reading &lt;/Dscp&gt;</source>
        <translation>Une ligne de notes contenant &lt;/Dscp&gt;</translation>
    </message>
    <message>
        <source>%1, not a login</source>
        <translation>%1, pas un identifiant</translation>
    </message>
    <message>
        <source>No room for another group (50 groups)</source>
        <translation>Plus de place pour un autre groupe (50 groupes)</translation>
    </message>
    <message>
        <source>No room for more items (500 items)</source>
        <translation>Plus de place pour d&apos;autres éléments (500 éléments)</translation>
    </message>
    <message>
        <source>item</source>
        <translation>élément</translation>
    </message>
    <message>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>groupes</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which need %3 of at most 100 items; the record file keeps at most 500 items in 50 groups. Nothing was imported.</source>
        <translation>«&#xa0;%1&#xa0;» contient %2, qui demandent %3 d&apos;au plus 100 éléments&#xa0;; le fichier d&apos;enregistrements garde au plus 500 éléments en 50 groupes. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>One entry was left out as not a login. Write it to a CSV file of its own, outside the data folder, so that nothing is lost?</source>
        <translation>Une entrée a été laissée de côté&#xa0;: ce n&apos;est pas un identifiant. L&apos;écrire dans un fichier CSV à part, hors du dossier de données, pour que rien ne soit perdu&#xa0;?</translation>
    </message>
    <message>
        <source>%1 entries were left out as not logins. Write them to a CSV file of their own, outside the data folder, so that nothing is lost?</source>
        <translation>%1 entrées ont été laissées de côté&#xa0;: ce ne sont pas des identifiants. Les écrire dans un fichier CSV à part, hors du dossier de données, pour que rien ne soit perdu&#xa0;?</translation>
    </message>
    <message>
        <source>Wrote %1 to &quot;%2&quot;.</source>
        <translation>Écrit dans «&#xa0;%2&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Save the Entries Not Imported</source>
        <translation>Enregistrer les entrées non importées</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;; the entries not imported were not saved.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;; les entrées non importées n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Importé&#xa0;: %1 dans %2.</translation>
    </message>
</context>
<context>
    <name>KeeperText</name>
    <message>
        <source>You cannot add items because of the max limit.</source>
        <translation>Impossible d&apos;ajouter des éléments&#xa0;: le nombre maximal est atteint.</translation>
    </message>
    <message>
        <source>You cannot add items to this group: a group holds at most 100 items.</source>
        <translation>Impossible d&apos;ajouter des éléments à ce groupe&#xa0;: un groupe contient au plus 100 éléments.</translation>
    </message>
    <message>
        <source>Title and Login Name and Password should not be empty!</source>
        <translation>Le titre, l&apos;identifiant et le mot de passe ne doivent pas être vides&#xa0;!</translation>
    </message>
    <message>
        <source>A description line cannot read &quot;&lt;/Dscp&gt;&quot;. Change that line, please.</source>
        <translation>Une ligne de description ne peut pas être «&#xa0;&lt;/Dscp&gt;&#xa0;». Modifiez cette ligne, s&apos;il vous plaît.</translation>
    </message>
    <message>
        <source>Group number exceeds limit</source>
        <translation>Le nombre maximal de groupes est atteint</translation>
    </message>
    <message>
        <source>This Group still has info itmes, delete the items first.</source>
        <translation>Ce groupe contient encore des éléments. Supprimez d&apos;abord les éléments.</translation>
    </message>
    <message>
        <source>Cannot delete the last group</source>
        <translation>Impossible de supprimer le dernier groupe</translation>
    </message>
    <message>
        <source>There is already a group with this name.</source>
        <translation>Un groupe porte déjà ce nom.</translation>
    </message>
    <message>
        <source>A group name cannot be empty.</source>
        <translation>Un nom de groupe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>An item title cannot be empty.</source>
        <translation>Un titre d&apos;élément ne peut pas être vide.</translation>
    </message>
    <message>
        <source>You must choose one search condiction.</source>
        <translation>Choisissez au moins un critère de recherche.</translation>
    </message>
    <message>
        <source>Please input some Keyword.</source>
        <translation>Veuillez saisir un mot-clé.</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>There is not enough memory to make the key from the entry password.</source>
        <translation>La mémoire manque pour dériver la clé du mot de passe d&apos;accès.</translation>
    </message>
</context>
<context>
    <name>LeftoverText</name>
    <message>
        <source>A save of Info File was cut short here (Tresmora or the computer stopped) just after another computer&apos;s version of it had arrived. That version may hold changes Info File lacks: it is kept as %1 in &quot;%2&quot;. Rename it Info.trm to open it.</source>
        <translation>Un enregistrement du fichier Info a été interrompu ici (Tresmora ou l&apos;ordinateur s&apos;est arrêté) juste après l&apos;arrivée de la version d&apos;un autre ordinateur. Cette version peut contenir des modifications absentes du fichier Info&#xa0;: elle est conservée sous %1 dans «&#xa0;%2&#xa0;». Renommez-la Info.trm pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Saves of Info File were cut short here (Tresmora or the computer stopped) just after another computer&apos;s versions of it had arrived. Those versions may hold changes Info File lacks: they are kept as %1 in &quot;%2&quot;. Rename one Info.trm to open it.</source>
        <translation>Des enregistrements du fichier Info ont été interrompus ici (Tresmora ou l&apos;ordinateur s&apos;est arrêté) juste après l&apos;arrivée de versions d&apos;un autre ordinateur. Ces versions peuvent contenir des modifications absentes du fichier Info&#xa0;: elles sont conservées sous %1 dans «&#xa0;%2&#xa0;». Renommez-en une Info.trm pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>MainText</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as it is written: it is not a valid address or file name, or no program on this computer opens it. Check it for blanks or characters out of place.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert tel qu&apos;il est écrit&#xa0;: ce n&apos;est pas une adresse ou un nom de fichier valide, ou aucun programme de cet ordinateur ne l&apos;ouvre. Vérifiez qu&apos;il ne contient ni espaces ni caractères mal placés.</translation>
    </message>
    <message>
        <source>

&quot;%1&quot; holds the last change saved on this computer, which Info File no longer shows.</source>
        <translation>

«&#xa0;%1&#xa0;» contient la dernière modification enregistrée sur cet ordinateur, que le fichier Info ne montre plus.</translation>
    </message>
    <message>
        <source>A file-sync program has left a copy of Info File beside it: &quot;%1&quot;.%2

Merge the copy&apos;s changes into Info File? Answered No, it stays as it is and is named again at the next start.</source>
        <translation>Un programme de synchronisation a laissé une copie du fichier Info à côté de lui&#xa0;: «&#xa0;%1&#xa0;».%2

Fusionner les modifications de la copie dans le fichier Info&#xa0;? Si vous répondez Non, elle reste telle quelle et sera de nouveau signalée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The exported file holds every password in plain text: anyone who can read the file can read them. Export anyway?</source>
        <translation>Le fichier exporté contient tous les mots de passe en clair&#xa0;: quiconque peut lire le fichier peut les lire. Exporter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in Tresmora&apos;s data folder. Whatever copies that folder (a file-sync program, your backups) would copy every password in this file too, in plain text. Export there anyway?</source>
        <translation>«&#xa0;%1&#xa0;» se trouve dans le dossier de données de Tresmora. Tout ce qui copie ce dossier (un programme de synchronisation, vos sauvegardes) copierait aussi chaque mot de passe de ce fichier, en clair. Exporter là quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>Exporté vers «&#xa0;%2&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;; nothing was exported.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;; nothing was imported.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CSV file that can be read: line %2 holds a quote out of place or a quoted field that is never closed. Nothing was imported.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier CSV lisible&#xa0;: la ligne %2 contient un guillemet mal placé ou un champ entre guillemets jamais fermé. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: its first row does not name the columns of a password list. Expected is one of these rows, its names in any order, other columns allowed:
Group,Title,Username,Password,URL,Notes
name,url,username,password,note
folder,name,login_uri,login_username,login_password,notes</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été importé&#xa0;: sa première ligne ne nomme pas les colonnes d&apos;une liste de mots de passe. L&apos;une de ces lignes est attendue, ses noms dans n&apos;importe quel ordre, d&apos;autres colonnes permises&#xa0;:
Group,Title,Username,Password,URL,Notes
name,url,username,password,note
folder,name,login_uri,login_username,login_password,notes</translation>
    </message>
    <message>
        <source>Change the info anyway?</source>
        <translation>Modifier les informations quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Input Group Name Here</source>
        <translation>Saisissez ici le nom du groupe</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>Supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Tresmora (locked)</source>
        <translation>Tresmora (verrouillé)</translation>
    </message>
    <message>
        <source> Item(s) found.</source>
        <translation> élément(s) trouvé(s).</translation>
    </message>
    <message>
        <source>A file-sync program has left copies of Info File beside it, made when it was changed on two computers at once:

%1

Tresmora goes on with &quot;%2&quot; and does not read the copies. The Manual says how to look into them.</source>
        <translation>Un programme de synchronisation a laissé à côté du fichier Info des copies, faites quand il a été modifié sur deux ordinateurs à la fois&#xa0;:

%1

Tresmora continue avec «&#xa0;%2&#xa0;» et ne lit pas les copies. Le manuel explique comment les examiner.</translation>
    </message>
    <message>
        <source>Your changes kept outside the data folder while Info File could not be opened are all in Info File now:

&quot;%1&quot;

Delete that copy? Answered No, it stays, and Tresmora does not ask about it again until it is started anew.</source>
        <translation>Vos modifications conservées hors du dossier de données tant que le fichier Info ne pouvait pas être ouvert sont désormais toutes dans le fichier Info&#xa0;:

«&#xa0;%1&#xa0;»

Supprimer cette copie&#xa0;? Si vous répondez Non, elle reste, et Tresmora ne la redemande pas avant son prochain démarrage.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted. Delete it yourself once you no longer need it.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé. Supprimez-le vous-même quand vous n&apos;en aurez plus besoin.</translation>
    </message>
    <message>
        <source>The item &quot;%1&quot; you were changing when Tresmora locked is no longer in Info File, so your change to it could not be put back.</source>
        <translation>L&apos;élément «&#xa0;%1&#xa0;» que vous modifiiez quand Tresmora s&apos;est verrouillé n&apos;est plus dans le fichier Info&#xa0;: votre modification n&apos;a donc pas pu être rétablie.</translation>
    </message>
    <message>
        <source>Tresmora is locked.</source>
        <translation>Tresmora est verrouillé.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 groupe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>Nothing differs</source>
        <translation>Aucune différence</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> differs</source>
        <translation> diffère</translation>
    </message>
    <message>
        <source> differ</source>
        <translation> diffèrent</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; deleted</source>
        <translation>le groupe «&#xa0;%1&#xa0;» supprimé</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; renamed &quot;%2&quot;</source>
        <translation>le groupe «&#xa0;%1&#xa0;» renommé «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; deleted</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» supprimé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; changed</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» modifié</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; added</source>
        <translation>le groupe «&#xa0;%1&#xa0;» ajouté</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; added</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» ajouté</translation>
    </message>
    <message>
        <source>%1 more changes</source>
        <translation>%1 autres modifications</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot;</source>
        <translation>le groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was deleted on this computer but given items on another one; it stays.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» a été supprimé sur cet ordinateur mais a reçu des éléments sur un autre&#xa0;; il reste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; was deleted on this computer but changed on another one; it stays.</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» a été supprimé sur cet ordinateur mais modifié sur un autre&#xa0;; il reste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; was deleted on another computer but changed on this one; it stays.</source>
        <translation>«&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» a été supprimé sur un autre ordinateur mais modifié sur celui-ci&#xa0;; il reste.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; could not be renamed &quot;%2&quot;: another computer gave that name to another group.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» n&apos;a pas pu être renommé «&#xa0;%2&#xa0;»&#xa0;: un autre ordinateur a donné ce nom à un autre groupe.</translation>
    </message>
    <message>
        <source>The changes made on this computer and on another one do not fit in Info File together (at most 50 groups, 100 items a group and 500 items): this computer&apos;s version is saved.</source>
        <translation>Les modifications faites sur cet ordinateur et sur un autre ne tiennent pas ensemble dans le fichier Info (au plus 50 groupes, 100 éléments par groupe et 500 éléments)&#xa0;: la version de cet ordinateur est enregistrée.</translation>
    </message>
    <message>
        <source>Info File was changed on another computer too, and %1 changed differently there: this computer&apos;s version is saved.</source>
        <translation>Le fichier Info a aussi été modifié sur un autre ordinateur, où %1 a été modifié différemment&#xa0;: la version de cet ordinateur est enregistrée.</translation>
    </message>
</context>
<context>
    <name>OptionsText</name>
    <message>
        <source>The options could not be written to &quot;%1&quot;. They apply until Tresmora ends.</source>
        <translation>Les options n&apos;ont pas pu être écrites dans «&#xa0;%1&#xa0;». Elles s&apos;appliquent jusqu&apos;à la fermeture de Tresmora.</translation>
    </message>
    <message>
        <source>The entry that starts Tresmora at log-in could not be changed at &quot;%1&quot;.</source>
        <translation>L&apos;entrée qui lance Tresmora à la connexion n&apos;a pas pu être modifiée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This desktop shows no tray: closing the window ends Tresmora.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification&#xa0;: fermer la fenêtre quitte Tresmora.</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <source>Choose what each column of &quot;%1&quot; holds, then Import. Columns kept as description lines become lines &quot;Name: value&quot; of their item.</source>
        <translation>Choisissez ce que contient chaque colonne de «&#xa0;%1&#xa0;», puis Importer. Les colonnes gardées comme lignes de description deviennent des lignes «&#xa0;Nom&#xa0;: valeur&#xa0;» de leur élément.</translation>
    </message>
    <message>
        <source>Read this way, line %1 holds a quote out of place or a quoted field that is never closed. Choose another separator or encoding.</source>
        <translation>Lue ainsi, la ligne %1 contient un guillemet mal placé ou un champ entre guillemets jamais fermé. Choisissez un autre séparateur ou un autre encodage.</translation>
    </message>
    <message>
        <source>Choose a column for the login name and one for the password: every item needs both.</source>
        <translation>Choisissez une colonne pour l&apos;identifiant et une pour le mot de passe&#xa0;: chaque élément a besoin des deux.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no rows to import.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune ligne à importer.</translation>
    </message>
</context>
<context>
    <name>ProtectionText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2. The files are not protected.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2. Les fichiers ne sont pas protégés.</translation>
    </message>
    <message>
        <source> The files are not protected.</source>
        <translation> Les fichiers ne sont pas protégés.</translation>
    </message>
    <message>
        <source>The records are protected, but &quot;%1&quot; could not be removed: %2. Tresmora tries again at the next start.</source>
        <translation>Les enregistrements sont protégés, mais «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;: %2. Tresmora réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source> The files stay protected.</source>
        <translation> Les fichiers restent protégés.</translation>
    </message>
    <message>
        <source>Your protected version could not be kept beside Info File. The files stay protected.</source>
        <translation>Votre version protégée n&apos;a pas pu être gardée à côté du fichier Info. Les fichiers restent protégés.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;. The files stay protected.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;». Les fichiers restent protégés.</translation>
    </message>
    <message>
        <source>Protecting the files encrypts Info.trm with a key made from your entry password and removes user.dat, which holds the entry password. From then on only the entry password opens your records.

If you forget the entry password, the records can never be recovered, not even from user.dat.</source>
        <translation>Protéger les fichiers chiffre Info.trm avec une clé dérivée de votre mot de passe d&apos;accès et supprime user.dat, qui contient ce mot de passe. Dès lors, seul le mot de passe d&apos;accès ouvre vos enregistrements.

Si vous oubliez le mot de passe d&apos;accès, les enregistrements ne pourront jamais être récupérés, pas même depuis user.dat.</translation>
    </message>
    <message>
        <source>

Protect the files now?</source>
        <translation>

Protéger les fichiers maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>These copies of your records in the data folder are not protected, so anyone who can read the folder can read every password in them:

%1

Seal them under the new key as well (they then open with the entry password, as Info.trm does), or delete them?</source>
        <translation>Ces copies de vos enregistrements dans le dossier de données ne sont pas protégées&#xa0;: quiconque peut lire le dossier peut y lire chaque mot de passe&#xa0;:

%1

Les sceller aussi sous la nouvelle clé (elles s&apos;ouvrent alors avec le mot de passe d&apos;accès, comme Info.trm) ou les supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Protect and Seal Them</source>
        <translation>Protéger et sceller</translation>
    </message>
    <message>
        <source>Protect and Delete Them</source>
        <translation>Protéger et supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The records are protected, but these copies could not be sealed and are left unprotected:

%1</source>
        <translation>Les enregistrements sont protégés, mais ces copies n&apos;ont pas pu être scellées et restent non protégées&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The records are protected, but these copies could not be deleted:

%1</source>
        <translation>Les enregistrements sont protégés, mais ces copies n&apos;ont pas pu être supprimées&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The files were protected with another entry password on another computer, so Info File no longer opens with the one this window was unlocked with.</source>
        <translation>Les fichiers ont été protégés avec un autre mot de passe d&apos;accès sur un autre ordinateur&#xa0;: le fichier Info ne s&apos;ouvre plus avec celui qui a déverrouillé cette fenêtre.</translation>
    </message>
    <message>
        <source>The files were protected with the entry password on another computer, so Info File can no longer be read without it.</source>
        <translation>Les fichiers ont été protégés avec le mot de passe d&apos;accès sur un autre ordinateur&#xa0;: le fichier Info ne peut plus être lu sans lui.</translation>
    </message>
    <message>
        <source>Info.trm was replaced by an unprotected file while your files are protected. Anyone who can write into the data folder can make such a file, so Tresmora does not show it unless you say so.

Keep your own protected version (the unprotected file is then kept beside it as a backup, sealed under your entry password), or switch protection off and take the unprotected file?</source>
        <translation>Info.trm a été remplacé par un fichier non protégé alors que vos fichiers sont protégés. Quiconque peut écrire dans le dossier de données peut créer un tel fichier&#xa0;: Tresmora ne l&apos;affiche donc que si vous le demandez.

Garder votre propre version protégée (le fichier non protégé est alors gardé à côté comme sauvegarde, scellé sous votre mot de passe d&apos;accès), ou désactiver la protection et prendre le fichier non protégé&#xa0;?</translation>
    </message>
    <message>
        <source>Keep My Version</source>
        <translation>Garder ma version</translation>
    </message>
    <message>
        <source>Switch Off and Take It</source>
        <translation>Désactiver et la prendre</translation>
    </message>
    <message>
        <source>Protection is switched off and the unprotected Info.trm is shown. Your protected version is kept as &quot;%1&quot;; it opens with the entry password.</source>
        <translation>La protection est désactivée et le fichier Info.trm non protégé est affiché. Votre version protégée est gardée sous «&#xa0;%1&#xa0;»&#xa0;; elle s&apos;ouvre avec le mot de passe d&apos;accès.</translation>
    </message>
    <message>
        <source>Info.trm in this data folder was protected when Tresmora last used it on this computer, but now it is not: it was replaced by an unprotected file, which anyone who can write into the folder could have made. Check its items before you trust them, and switch protection on again from the File menu if you want it.</source>
        <translation>Info.trm était protégé dans ce dossier de données quand Tresmora l&apos;a utilisé pour la dernière fois sur cet ordinateur, mais ne l&apos;est plus&#xa0;: il a été remplacé par un fichier non protégé, que quiconque peut écrire dans le dossier aurait pu créer. Vérifiez ses éléments avant de vous y fier, et réactivez la protection depuis le menu Fichier si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Stop protecting the files? Info.trm and user.dat will again be only scrambled, and anyone who can read the data folder can read every password in them.</source>
        <translation>Ne plus protéger les fichiers&#xa0;? Info.trm et user.dat ne seront de nouveau que brouillés, et quiconque peut lire le dossier de données pourra y lire chaque mot de passe.</translation>
    </message>
    <message>
        <source>Info.trm in this data folder was protected when Tresmora last used it on this computer, but now it is not, and user.dat is gone: the files were replaced, by a sync tool or by anyone who can write into the folder.

Setting up anew starts a new, empty Info.trm under a new entry password and keeps the unprotected file beside it as a backup. Exit to look at the folder first, for example to put your protected Info.trm back.</source>
        <translation>Info.trm dans ce dossier de données était protégé lors de la dernière utilisation de Tresmora sur cet ordinateur, mais ne l&apos;est plus, et user.dat a disparu&#xa0;: les fichiers ont été remplacés, par un outil de synchronisation ou par quiconque peut écrire dans le dossier.

Tout réinstaller crée un nouveau Info.trm vide sous un nouveau mot de passe d&apos;accès et conserve le fichier non protégé à côté comme sauvegarde. Quittez pour examiner d&apos;abord le dossier, par exemple pour y remettre votre Info.trm protégé.</translation>
    </message>
    <message>
        <source>Set Up Anew</source>
        <translation>Tout réinstaller</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>it is not a protected file</source>
        <translation>ce n&apos;est pas un fichier protégé</translation>
    </message>
    <message>
        <source>it is too short to hold its protected contents, so it is damaged</source>
        <translation>il est trop court pour contenir son contenu protégé, il est donc endommagé</translation>
    </message>
    <message>
        <source>it asks for a key derivation of %1 passes over %2 KiB of memory, where %3 to %4 passes and %5 MiB to %6 GiB are accepted; it is damaged or was not written by Tresmora</source>
        <translation>il demande une dérivation de clé de %1 passes sur %2 Kio de mémoire, alors que %3 à %4 passes et %5 Mio à %6 Gio sont acceptés&#xa0;; il est endommagé ou n&apos;a pas été écrit par Tresmora</translation>
    </message>
    <message>
        <source>Cannot open Info File: %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier Info&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Info File not saved: a backup of the records that could not be loaded could not be written beside it.</source>
        <translation>Fichier Info non enregistré&#xa0;: une sauvegarde des enregistrements qui n&apos;ont pas pu être chargés n&apos;a pas pu être écrite à côté.</translation>
    </message>
    <message>
        <source>Some records of Info File could not be loaded and are left out of it from now on.</source>
        <translation>Certains enregistrements du fichier Info n&apos;ont pas pu être chargés et en sont désormais absents.</translation>
    </message>
    <message>
        <source>Info File was changed by another program since Tresmora last read it, and your change is saved over it.</source>
        <translation>Le fichier Info a été modifié par un autre programme depuis que Tresmora l&apos;a lu, et votre modification est enregistrée par-dessus.</translation>
    </message>
    <message>
        <source>Info File not saved: another program has changed it, and the new file cannot be read yet (it may still be arriving, or be damaged). Your change stays in the window and is saved once the file can be read.</source>
        <translation>Fichier Info non enregistré&#xa0;: un autre programme l&apos;a modifié, et le nouveau fichier ne peut pas encore être lu (il arrive peut-être encore, ou il est endommagé). Votre modification reste dans la fenêtre et sera enregistrée dès que le fichier pourra être lu.</translation>
    </message>
    <message>
        <source>Info File not saved: another program has changed it, and a copy of that version could not be written beside it.</source>
        <translation>Fichier Info non enregistré&#xa0;: un autre programme l&apos;a modifié, et une copie de cette version n&apos;a pas pu être écrite à côté.</translation>
    </message>
    <message>
        <source>Your last changes could not be saved in Info File; they are kept as &quot;%1&quot;.</source>
        <translation>Vos dernières modifications n&apos;ont pas pu être enregistrées dans le fichier Info&#xa0;; elles sont gardées sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with another entry password on another computer. Restart Tresmora and unlock it with that password.</source>
        <translation>Fichier Info non enregistré&#xa0;: il a été protégé avec un autre mot de passe d&apos;accès sur un autre ordinateur. Relancez Tresmora et déverrouillez-le avec ce mot de passe.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with the entry password on another computer. Restart Tresmora and unlock it with that password. Changes not saved by then are kept outside the data folder.</source>
        <translation>Fichier Info non enregistré&#xa0;: il a été protégé avec le mot de passe d&apos;accès sur un autre ordinateur. Relancez Tresmora et déverrouillez-le avec ce mot de passe. Les modifications non enregistrées d&apos;ici là sont gardées hors du dossier de données.</translation>
    </message>
    <message>
        <source>Your last changes could not be saved in Info File, nor kept in a copy beside it.</source>
        <translation>Vos dernières modifications n&apos;ont pu être ni enregistrées dans le fichier Info, ni gardées dans une copie à côté.</translation>
    </message>
    <message>
        <source>Info File not saved: it was replaced by an unprotected file, which Tresmora neither shows nor saves over without asking you. Your change stays in the window.</source>
        <translation>Fichier Info non enregistré&#xa0;: il a été remplacé par un fichier non protégé, que Tresmora n&apos;affiche ni n&apos;écrase sans vous le demander. Votre modification reste dans la fenêtre.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with the entry password on another computer, and Tresmora needs that password to open it. Your change stays in the window.</source>
        <translation>Fichier Info non enregistré&#xa0;: il a été protégé avec le mot de passe d&apos;accès sur un autre ordinateur, et Tresmora a besoin de ce mot de passe pour l&apos;ouvrir. Votre modification reste dans la fenêtre.</translation>
    </message>
    <message>
        <source>Info File not saved: it was protected with another entry password on another computer, and Tresmora needs that password to open it. Your change stays in the window.</source>
        <translation>Fichier Info non enregistré&#xa0;: il a été protégé avec un autre mot de passe d&apos;accès sur un autre ordinateur, et Tresmora a besoin de ce mot de passe pour l&apos;ouvrir. Votre modification reste dans la fenêtre.</translation>
    </message>
    <message>
        <source>Your last changes could not be saved in Info File, which is now protected with an entry password this window was not unlocked with. So that nothing unprotected is written into the data folder, they are kept outside it, readable by you only, as &quot;%1&quot;.</source>
        <translation>Vos dernières modifications n&apos;ont pas pu être enregistrées dans le fichier Info, désormais protégé par un mot de passe d&apos;accès qui n&apos;a pas déverrouillé cette fenêtre. Pour que rien de non protégé ne soit écrit dans le dossier de données, elles sont gardées hors de celui-ci, lisibles par vous seul, sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The changes kept outside the data folder while Info File could not be opened are now sealed under the entry password:

%1

Each opens with it when put in place of Info File; delete them once you have taken up what you need.</source>
        <translation>Les modifications gardées hors du dossier de données tant que le fichier Info ne pouvait pas être ouvert sont maintenant scellées sous le mot de passe d&apos;accès&#xa0;:

%1

Chacune s&apos;ouvre avec lui une fois mise à la place du fichier Info&#xa0;; supprimez-les quand vous en aurez repris ce qu&apos;il vous faut.</translation>
    </message>
    <message>
        <source>Your protected version is written back to Info File. The unprotected file is kept, sealed under your entry password, as &quot;%1&quot;.</source>
        <translation>Votre version protégée est réécrite dans le fichier Info. Le fichier non protégé est gardé, scellé sous votre mot de passe d&apos;accès, sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» sous «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Info File holds more than one group of the same name. The later ones are kept apart under new names: %1.</source>
        <translation>Le fichier Info contient plusieurs groupes du même nom. Les suivants sont gardés à part sous de nouveaux noms&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Info File does not exist.</source>
        <translation>Le fichier Info n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Open InfoFile error while init</source>
        <translation>Erreur d&apos;ouverture du fichier Info au démarrage</translation>
    </message>
    <message>
        <source>InfoFile damaged while checking</source>
        <translation>Le fichier Info est endommagé</translation>
    </message>
    <message>
        <source>Version Error</source>
        <translation>Erreur de version</translation>
    </message>
    <message>
        <source>Cannot read group</source>
        <translation>Impossible de lire le groupe</translation>
    </message>
    <message>
        <source>skip record withoud title</source>
        <translation>enregistrement sans titre ignoré</translation>
    </message>
    <message>
        <source>skip record withoud login</source>
        <translation>enregistrement sans identifiant ignoré</translation>
    </message>
    <message>
        <source>skip record withoud password</source>
        <translation>enregistrement sans mot de passe ignoré</translation>
    </message>
    <message>
        <source>Info File ends early; the records before the break are loaded.</source>
        <translation>Le fichier Info se termine trop tôt&#xa0;; les enregistrements précédant la coupure sont chargés.</translation>
    </message>
    <message>
        <source>Info File holds more than 500 items; only the first 500 are loaded.</source>
        <translation>Le fichier Info contient plus de 500 éléments&#xa0;; seuls les 500 premiers sont chargés.</translation>
    </message>
    <message>
        <source>Info File holds more than 50 groups; only the first 50 are loaded.</source>
        <translation>Le fichier Info contient plus de 50 groupes&#xa0;; seuls les 50 premiers sont chargés.</translation>
    </message>
    <message>
        <source>A group in Info File holds more than 100 items; only its first 100 are loaded.</source>
        <translation>Un groupe du fichier Info contient plus de 100 éléments&#xa0;; seuls ses 100 premiers sont chargés.</translation>
    </message>
    <message>
        <source>Write InfoFile error while saving; the file keeps its previous contents.</source>
        <translation>Erreur d&apos;écriture du fichier Info lors de l&apos;enregistrement&#xa0;; le fichier garde son contenu précédent.</translation>
    </message>
    <message>
        <source>Info File not saved: it could not be read at start, and saving would replace it.</source>
        <translation>Fichier Info non enregistré&#xa0;: il n&apos;a pas pu être lu au démarrage, et l&apos;enregistrer le remplacerait.</translation>
    </message>
    <message>
        <source>Info File not saved: a description line cannot read &quot;&lt;/Dscp&gt;&quot;. Change that line.</source>
        <translation>Fichier Info non enregistré&#xa0;: une ligne de description ne peut pas être «&#xa0;&lt;/Dscp&gt;&#xa0;». Modifiez cette ligne.</translation>
    </message>
    <message>
        <source>Info File is protected and does not open with the entry password given at start; it is left as it is.</source>
        <translation>Le fichier Info est protégé et ne s&apos;ouvre pas avec le mot de passe d&apos;accès saisi au démarrage&#xa0;; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>file to open is a named pipe, not a regular file</source>
        <translation>le fichier à ouvrir est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file to open is a socket, not a regular file</source>
        <translation>le fichier à ouvrir est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file to open is a device, not a regular file</source>
        <translation>le fichier à ouvrir est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file to open is not a regular file</source>
        <translation>le fichier à ouvrir n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tresmora is already running.</source>
        <translation>Tresmora est déjà lancé.</translation>
    </message>
</context>
<context>
    <name>StartupText</name>
    <message>
        <source>Cannot create &quot;%1&quot;. Tresmora will close.</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;». Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; completely; its previous contents are kept. Tresmora will close.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;» entièrement&#xa0;; son contenu précédent est conservé. Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; completely. Tresmora will close.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;» entièrement. Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2. Tresmora will close.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2. Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is left over beside the protected &quot;%2&quot; and could not be removed: %3. It holds the entry password: remove it by hand.</source>
        <translation>«&#xa0;%1&#xa0;» est resté à côté de «&#xa0;%2&#xa0;», protégé, et n&apos;a pas pu être supprimé&#xa0;: %3. Il contient le mot de passe d&apos;accès&#xa0;: supprimez-le à la main.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; to keep it: %2. Tresmora will close.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» pour le garder&#xa0;: %2. Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; beside it. Tresmora will close.</source>
        <translation>Impossible de garder une copie de «&#xa0;%1&#xa0;» à côté de lui. Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was found without &quot;%2&quot;. It is kept as &quot;%3&quot;, and a new, empty &quot;%1&quot; is started.</source>
        <translation>«&#xa0;%1&#xa0;» a été trouvé sans «&#xa0;%2&#xa0;». Il est gardé sous «&#xa0;%3&#xa0;», et un nouveau «&#xa0;%1&#xa0;», vide, est commencé.</translation>
    </message>
    <message>
        <source>Tresmora</source>
        <translation>Tresmora</translation>
    </message>
    <message>
        <source>Input Entry Password</source>
        <translation>Saisissez le mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>Entry Password Incorrect</source>
        <translation>Mot de passe d&apos;accès incorrect</translation>
    </message>
    <message>
        <source>Welcome to Tresmora. Set your Entry Password please. Password cannot be empty or have space character.</source>
        <translation>Bienvenue dans Tresmora. Définissez votre mot de passe d&apos;accès, s&apos;il vous plaît. Il ne peut être ni vide ni contenir d&apos;espace.</translation>
    </message>
    <message>
        <source>Set your Entry Password please. </source>
        <translation>Définissez votre mot de passe d&apos;accès, s&apos;il vous plaît. </translation>
    </message>
    <message>
        <source>Re-input Entry Password to confirm.</source>
        <translation>Saisissez à nouveau le mot de passe d&apos;accès pour confirmer.</translation>
    </message>
    <message>
        <source>Passwords are different. Re-input please.</source>
        <translation>Les mots de passe diffèrent. Saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot have space character.</source>
        <translation>Le mot de passe ne peut pas contenir d&apos;espace.</translation>
    </message>
    <message>
        <source>%1. Tresmora will close.</source>
        <translation>%1. Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>%1 Tresmora will close.</source>
        <translation>%1 Tresmora va se fermer.</translation>
    </message>
    <message>
        <source>user.dat, which holds the entry password, is no longer in the data folder, so Tresmora cannot check the entry password and stays locked. Your changes were saved before the lock.

To go on, exit Tresmora and start it again.</source>
        <translation>user.dat, qui contient le mot de passe d&apos;accès, n&apos;est plus dans le dossier de données&#xa0;: Tresmora ne peut donc pas vérifier le mot de passe d&apos;accès et reste verrouillé. Vos modifications ont été enregistrées avant le verrouillage.

Pour continuer, quittez Tresmora et relancez-le.</translation>
    </message>
    <message>
        <source>Stay Locked</source>
        <translation>Rester verrouillé</translation>
    </message>
    <message>
        <source>Exit Tresmora</source>
        <translation>Quitter Tresmora</translation>
    </message>
</context>
<context>
    <name>StrengthNoticeText</name>
    <message>
        <source>Your entry password&apos;s strength: %1 bits (%2).</source>
        <translation>Robustesse de votre mot de passe d&apos;accès&#xa0;: %1 bits (%2).</translation>
    </message>
    <message>
        <source> A stolen copy of Info.trm could be opened by guessing it. Consider choosing a stronger one with File &gt; &quot;Change Entry Password&quot; first.</source>
        <translation> Une copie volée d&apos;Info.trm pourrait être ouverte en le devinant. Pensez d&apos;abord à en choisir un plus robuste avec Fichier &gt; «&#xa0;Changer le mot de passe d&apos;accès&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StrengthText</name>
    <message>
        <source>Strength: %1 bits (%2)</source>
        <translation>Robustesse&#xa0;: %1 bits (%2)</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Copyright (C) 2026 Les développeurs de Tresmora</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Décembre 2026</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Site&#xa0;:</translation>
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
        <translation>Ouvre le site dans le navigateur web</translation>
    </message>
</context>
<context>
    <name>TfrmAddItem</name>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Empties every field</source>
        <translation>Vide tous les champs</translation>
    </message>
</context>
<context>
    <name>TfrmGenerate</name>
    <message>
        <source>Generate Password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Number of characters, 4 to 128</source>
        <translation>Nombre de caractères, de 4 à 128</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters</source>
        <translation>Lettres &amp;majuscules</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Lettres majuscules</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A à Z</translation>
    </message>
    <message>
        <source>L&amp;ower-case letters</source>
        <translation>Lettres m&amp;inuscules</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Lettres minuscules</translation>
    </message>
    <message>
        <source>a to z</source>
        <translation>a à z</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 à 9</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symboles</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>The punctuation marks of the keyboard</source>
        <translation>Les signes de ponctuation du clavier</translation>
    </message>
    <message>
        <source>Leave out loo&amp;k-alikes</source>
        <translation>Exclure les caractères &amp;ambigus</translation>
    </message>
    <message>
        <source>Leave out look-alikes</source>
        <translation>Exclure les caractères ambigus</translation>
    </message>
    <message>
        <source>No 0, O, o, 1, l, I or vertical bar</source>
        <translation>Ni 0, O, o, 1, l, I ni barre verticale</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Draw another password</source>
        <translation>Tirer un autre mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Put the password into the field</source>
        <translation>Mettre le mot de passe dans le champ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Robustesse</translation>
    </message>
</context>
<context>
    <name>TfrmImportPreview</name>
    <message>
        <source>Import Preview</source>
        <translation>Aperçu de l&apos;import</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>UTF-8 or single-byte</source>
        <translation>UTF-8 ou octet simple</translation>
    </message>
    <message>
        <source>UTF-16, little endian</source>
        <translation>UTF-16, petit-boutiste</translation>
    </message>
    <message>
        <source>UTF-16, big endian</source>
        <translation>UTF-16, gros-boutiste</translation>
    </message>
    <message>
        <source>&amp;First row holds names</source>
        <translation>La &amp;première ligne contient les noms</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Ne pas lire</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Login name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description line &quot;Name: value&quot;</source>
        <translation>Ligne de description «&#xa0;Nom&#xa0;: valeur&#xa0;»</translation>
    </message>
    <message>
        <source>E-mail (the login name where none)</source>
        <translation>E-mail (l&apos;identifiant s&apos;il manque)</translation>
    </message>
    <message>
        <source>Kind of entry</source>
        <translation>Type d&apos;entrée</translation>
    </message>
    <message>
        <source>Description lines as they are</source>
        <translation>Lignes de description telles quelles</translation>
    </message>
    <message>
        <source>Lines holding login name and password</source>
        <translation>Lignes contenant identifiant et mot de passe</translation>
    </message>
    <message>
        <source>Folder id</source>
        <translation>ID du dossier</translation>
    </message>
    <message>
        <source>Parent folder id</source>
        <translation>ID du dossier parent</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Numéro de carte</translation>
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
        <translation>Modifier les infos ci-dessous</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search In</source>
        <translation>Chercher dans</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Change Entry Password</source>
        <translation>Changer le mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>Protect Files with the Entry Password</source>
        <translation>Protéger les fichiers par le mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Import with Preview...</source>
        <translation>Importer avec aperçu...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Generate Password...</source>
        <translation>Générer un mot de passe...</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Show Application</source>
        <translation>Afficher l&apos;application</translation>
    </message>
    <message>
        <source>Copy Current Login</source>
        <translation>Copier l&apos;identifiant actuel</translation>
    </message>
    <message>
        <source>Copy Current Password</source>
        <translation>Copier le mot de passe actuel</translation>
    </message>
    <message>
        <source>Go to Current URL</source>
        <translation>Ouvrir l&apos;URL actuelle</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Groups and items</source>
        <translation>Groupes et éléments</translation>
    </message>
    <message>
        <source>Copy Login</source>
        <translation>Copier l&apos;identifiant</translation>
    </message>
    <message>
        <source>Copy Password</source>
        <translation>Copier le mot de passe</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir l&apos;URL</translation>
    </message>
    <message>
        <source>Space or Enter selects the item; F2 renames it; the menu key opens its commands</source>
        <translation>Espace ou Entrée sélectionne l&apos;élément&#xa0;; F2 le renomme&#xa0;; la touche Menu ouvre ses commandes</translation>
    </message>
    <message>
        <source>Lets you change the login, password, URL and description of the selected item</source>
        <translation>Permet de modifier l&apos;identifiant, le mot de passe, l&apos;URL et la description de l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Shows the password instead of asterisks</source>
        <translation>Affiche le mot de passe au lieu des astérisques</translation>
    </message>
    <message>
        <source>Copies the login name to the clipboard</source>
        <translation>Copie l&apos;identifiant dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copies the password to the clipboard</source>
        <translation>Copie le mot de passe dans le presse-papiers</translation>
    </message>
    <message>
        <source>Opens the URL in the web browser</source>
        <translation>Ouvre l&apos;URL dans le navigateur web</translation>
    </message>
    <message>
        <source>Saves the changes made to the item</source>
        <translation>Enregistre les modifications de l&apos;élément</translation>
    </message>
    <message>
        <source>The text to search the items for</source>
        <translation>Le texte à chercher dans les éléments</translation>
    </message>
    <message>
        <source>Search in titles</source>
        <translation>Chercher dans les titres</translation>
    </message>
    <message>
        <source>Search in login names</source>
        <translation>Chercher dans les identifiants</translation>
    </message>
    <message>
        <source>Search in URLs</source>
        <translation>Chercher dans les URL</translation>
    </message>
    <message>
        <source>Search in descriptions</source>
        <translation>Chercher dans les descriptions</translation>
    </message>
    <message>
        <source>Selects the previous item found</source>
        <translation>Sélectionne l&apos;élément trouvé précédent</translation>
    </message>
    <message>
        <source>Selects the next item found</source>
        <translation>Sélectionne l&apos;élément trouvé suivant</translation>
    </message>
    <message>
        <source>Password Health...</source>
        <translation>Santé des mots de passe...</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Clear the clipboard after</source>
        <translation>Vider le presse-papiers après</translation>
    </message>
    <message>
        <source>Seconds before the clipboard is cleared</source>
        <translation>Secondes avant que le presse-papiers soit vidé</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Verrouiller après</translation>
    </message>
    <message>
        <source>Minutes without use before locking</source>
        <translation>Minutes d&apos;inactivité avant le verrouillage</translation>
    </message>
    <message>
        <source>minutes without use</source>
        <translation>minutes d&apos;inactivité</translation>
    </message>
    <message>
        <source>Lock when the screen locks or the computer sleeps</source>
        <translation>Verrouiller quand l&apos;écran se verrouille ou l&apos;ordinateur se met en veille</translation>
    </message>
    <message>
        <source>No desktop message bus was found: the screen lock and sleep go unnoticed.</source>
        <translation>Aucun bus de messages du bureau n&apos;a été trouvé&#xa0;: le verrouillage de l&apos;écran et la veille passent inaperçus.</translation>
    </message>
    <message>
        <source>Lock when hidden to the tray</source>
        <translation>Verrouiller quand masqué dans la zone de notification</translation>
    </message>
    <message>
        <source>Closing the window hides it to the tray</source>
        <translation>Fermer la fenêtre la masque dans la zone de notification</translation>
    </message>
    <message>
        <source>Start Tresmora when I log in</source>
        <translation>Lancer Tresmora à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
