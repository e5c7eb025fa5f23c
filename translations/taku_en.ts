<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ansage</name>
    <message>
        <source>Würfel: %1</source>
        <translation>Dice: %1</translation>
    </message>
    <message>
        <source>Stein auf %1 geschlagen</source>
        <translation>stone on %1 knocked off</translation>
    </message>
    <message>
        <source>Steine auf %1 geschlagen</source>
        <translation>stones on %1 knocked off</translation>
    </message>
    <message>
        <source>gefangen: %1</source>
        <translation>captured: %1</translation>
    </message>
</context>
<context>
    <name>Brettanzeige</name>
    <message>
        <source>eigener Stein, Verbindung</source>
        <translation>own stone, connection</translation>
    </message>
    <message>
        <source>Würfelstein, Mauer</source>
        <translation>dice stone, wall</translation>
    </message>
    <message>
        <source>eigener Stein</source>
        <translation>own stone</translation>
    </message>
    <message>
        <source>Würfelstein</source>
        <translation>dice stone</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
</context>
<context>
    <name>Chancenverlauf</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Dateifehler</name>
    <message>
        <source>kein Speicherplatz mehr</source>
        <translation>no space left</translation>
    </message>
    <message>
        <source>Bitte Platz schaffen.</source>
        <translation>Please free some space.</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>Bitte die Zugriffsrechte prüfen.</source>
        <translation>Please check the access rights.</translation>
    </message>
    <message>
        <source>Zugriff über eine Verknüpfung verweigert</source>
        <translation>access through a link refused</translation>
    </message>
    <message>
        <source>%1 ist eine Verknüpfung, über die das System den Zugriff verweigert.</source>
        <translation>%1 is a link through which the system refuses access.</translation>
    </message>
    <message>
        <source>Bitte die Verknüpfung entfernen oder die Rechte ihres Ziels prüfen.</source>
        <translation>Please remove the link or check the rights of its target.</translation>
    </message>
    <message>
        <source>Verknüpfung eines anderen Benutzers</source>
        <translation>another user&apos;s link</translation>
    </message>
    <message>
        <source>%1 ist eine Verknüpfung, die einem anderen Benutzer gehört; TAKU folgt ihr nicht.</source>
        <translation>%1 is a link that belongs to another user; TAKU does not follow it.</translation>
    </message>
    <message>
        <source>Bitte die Verknüpfung entfernen.</source>
        <translation>Please remove the link.</translation>
    </message>
    <message>
        <source>schreibgeschützter Datenträger</source>
        <translation>read-only medium</translation>
    </message>
    <message>
        <source>%1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>%1 is on a read-only medium.</translation>
    </message>
    <message>
        <source>Bitte TAKU in einem beschreibbaren Ordner starten.</source>
        <translation>Please start TAKU in a writable folder.</translation>
    </message>
    <message>
        <source>Ordner nicht gefunden</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>Bitte den Ordner anlegen oder TAKU in einem anderen Ordner starten.</source>
        <translation>Please create the folder or start TAKU in another folder.</translation>
    </message>
    <message>
        <source>Lesefehler</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>%1 kann wegen eines Lesefehlers nicht gelesen werden.</source>
        <translation>%1 cannot be read because of a read error.</translation>
    </message>
    <message>
        <source>Bitte den Datenträger prüfen.</source>
        <translation>Please check the medium.</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>%1 kann wegen eines Schreibfehlers nicht geschrieben werden.</source>
        <translation>%1 cannot be written because of a write error.</translation>
    </message>
    <message>
        <source>keine normale Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>%1 ist keine normale Datei.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>Bitte entfernen oder umbenennen.</source>
        <translation>Please remove or rename it.</translation>
    </message>
    <message>
        <source>gerade von einem anderen TAKU gesperrt</source>
        <translation>locked by another TAKU right now</translation>
    </message>
    <message>
        <source>%1 ist gerade von einem anderen TAKU gesperrt.</source>
        <translation>%1 is locked by another TAKU right now.</translation>
    </message>
    <message>
        <source>Sollte es hängen, bitte jenes TAKU beenden.</source>
        <translation>Should it hang, please quit that TAKU.</translation>
    </message>
    <message>
        <source>keine Sperre möglich</source>
        <translation>no lock possible</translation>
    </message>
    <message>
        <source>Für %1 kann das Dateisystem keine Sperre setzen.</source>
        <translation>The file system cannot lock %1.</translation>
    </message>
    <message>
        <source>Bitte TAKU in einem anderen Ordner starten.</source>
        <translation>Please start TAKU in another folder.</translation>
    </message>
    <message>
        <source>von außen verändert</source>
        <translation>changed from outside</translation>
    </message>
    <message>
        <source>%1 wurde während des Speicherns von außen verändert.</source>
        <translation>%1 was changed from outside while it was being saved.</translation>
    </message>
    <message>
        <source>Bitte erneut versuchen.</source>
        <translation>Please try again.</translation>
    </message>
    <message>
        <source>Name zu lang</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>%1 hat einen zu langen Namen.</source>
        <translation>%1 has too long a name.</translation>
    </message>
    <message>
        <source>Bitte einen kürzeren Namen wählen.</source>
        <translation>Please choose a shorter name.</translation>
    </message>
    <message>
        <source>die Statistikdatei %1</source>
        <translation>the statistics file %1</translation>
    </message>
    <message>
        <source>die Sperrdatei %1</source>
        <translation>the lock file %1</translation>
    </message>
    <message>
        <source>Ordner nicht nur des Benutzers</source>
        <translation>folder not the user&apos;s alone</translation>
    </message>
    <message>
        <source>%1 gehört einem anderen Benutzer oder ist auch für andere beschreibbar; TAKU legt dort nichts ab.</source>
        <translation>%1 belongs to another user or may be changed by others too; TAKU keeps nothing there.</translation>
    </message>
    <message>
        <source>Bitte die Rechte des Ordners prüfen.</source>
        <translation>Please check the folder&apos;s permissions.</translation>
    </message>
    <message>
        <source>%1 liegt auf einem Datenträger ohne freien Speicherplatz.</source>
        <translation>%1 is on a disk with no free space left.</translation>
    </message>
    <message>
        <source>%1 erlaubt TAKU keinen Zugriff.</source>
        <translation>%1 denies TAKU access.</translation>
    </message>
    <message>
        <source>der Ordner %1</source>
        <translation>the folder %1</translation>
    </message>
    <message>
        <source>%1 liegt in einem Ordner, den es nicht gibt.</source>
        <translation>%1 lies in a folder that does not exist.</translation>
    </message>
    <message>
        <source>Datei statt Ordner</source>
        <translation>a file instead of a folder</translation>
    </message>
    <message>
        <source>%1 ist nicht erreichbar: Im Pfad steht eine Datei oder eine Verknüpfung, wo ein Ordner sein müsste.</source>
        <translation>%1 cannot be reached: a file or a link stands in its path where a folder should be.</translation>
    </message>
    <message>
        <source>Bitte sie entfernen oder umbenennen.</source>
        <translation>Please remove or rename it.</translation>
    </message>
    <message>
        <source>schreibgeschützt</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>%1 ist schreibgeschützt; TAKU ändert sie nicht.</source>
        <translation>%1 is read-only; TAKU leaves it as it is.</translation>
    </message>
    <message>
        <source>Bitte den Schreibschutz aufheben, wenn TAKU weiter hineinschreiben soll.</source>
        <translation>Please make it writable if TAKU is to go on writing to it.</translation>
    </message>
    <message>
        <source>die Verlaufsdatei %1</source>
        <translation>the history file %1</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>die Einstellungsdatei %1</source>
        <translation>the settings file %1</translation>
    </message>
    <message>
        <source>Es gelten die Voreinstellungen.</source>
        <translation>The defaults apply.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist zu groß.</source>
        <translation>The settings file %1 is too large.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 war zu groß und liegt unverändert unter %2.</source>
        <translation>The settings file %1 was too large and is kept unchanged as %2.</translation>
    </message>
    <message>
        <source>Die Wahl gilt nur, solange TAKU läuft.</source>
        <translation>The choice holds only while TAKU runs.</translation>
    </message>
</context>
<context>
    <name>Infoseite</name>
    <message>
        <source>Es gibt über hundert Spiele mit den Tovak&apos;schen Würfeln auf %1</source>
        <translation>There are over a hundred games with the Tovak dice at %1</translation>
    </message>
    <message>
        <source>Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte</source>
        <translation>Simple games of chance, wicked party games, word games and hardcore</translation>
    </message>
    <message>
        <source>Strategie-Spiele</source>
        <translation>strategy games</translation>
    </message>
    <message>
        <source>91 Spiele samt Tovak&apos;scher Würfel finden Sie in dem Buch:</source>
        <translation>You will find 91 games, Tovak dice included, in the book:</translation>
    </message>
    <message>
        <source>&quot;Das große Buch der Tovak-Würfelspiele&quot;, Beispielverlag, ISBN 978-0-00-000000-0</source>
        <translation>&quot;The Big Book of Tovak Dice Games&quot;, Example Press, ISBN 978-0-00-000000-0</translation>
    </message>
    <message>
        <source>&quot;Brettspiele für lange Abende&quot;, Beispielverlag, ISBN 978-0-00-000001-0</source>
        <translation>&quot;Board Games for Long Evenings&quot;, Example Press, ISBN 978-0-00-000001-0</translation>
    </message>
    <message>
        <source>Viel Vergnügen wünscht Ihnen Max Mustermann, Tel. 030 23125 000</source>
        <translation>Have fun! Yours, Max Mustermann, phone 030 23125 000</translation>
    </message>
    <message>
        <source>Spielregeln für das Spiel TAKU</source>
        <translation>Rules of the game TAKU</translation>
    </message>
    <message>
        <source>Erfunden: 2.3.2009</source>
        <translation>Invented: 2 March 2009</translation>
    </message>
    <message>
        <source>Das Ziel ist es, mit seinen Steinen zwei gegenüberliegende Seite zu verbinden.</source>
        <translation>The aim is to join two opposite sides with your stones.</translation>
    </message>
    <message>
        <source>Sie kämpfen gegen die Tovak&apos;schen Würfel, die besetzen bis zu drei Felder pro Zug.</source>
        <translation>You play against the Tovak dice, which take up to three fields a move.</translation>
    </message>
    <message>
        <source>Durch zweimaliges Würfel wird eine Zahl von 0 bis 80 erzeugt: 9 * 1.Wurf - 2.Wurf</source>
        <translation>Rolling twice makes a number from 0 to 80: 9 * 1st throw - 2nd throw</translation>
    </message>
    <message>
        <source>Das wird durch Betätigung der Taste &apos;Würfeln&apos; dreimal gemacht.</source>
        <translation>Pressing the button &apos;Roll&apos; does this three times.</translation>
    </message>
    <message>
        <source>Sie können auf beliebige freie Felder setzen, indem Sie auf ein Feld klicken.</source>
        <translation>You can place a stone on any free field by clicking on it.</translation>
    </message>
    <message>
        <source>Sie dürfen nicht auf von den Würfeln schon besetzte Felder setzen.</source>
        <translation>You may not place on fields the dice have already taken.</translation>
    </message>
    <message>
        <source>Als Verbindung gelten nur senkrechte und waagerechte Nachbarn, keine diagonalen.</source>
        <translation>Only vertical and horizontal neighbours make a connection, no diagonal ones.</translation>
    </message>
    <message>
        <source>Sie beginnen mit dem Klicken auf ein Feld, danach drücken Sie die Würfel-Taste</source>
        <translation>You begin by clicking on a field, then you press the dice button</translation>
    </message>
    <message>
        <source>Sie können einen einzelnen Würfelstein fangen, indem Sie auf alle vier Felder</source>
        <translation>You can capture a single dice stone by placing your own stones on all four</translation>
    </message>
    <message>
        <source>um diesen Stein herum eigene setzen. Dieser geschlagene Stein wird durch einen</source>
        <translation>fields around it. The captured stone is replaced by one of</translation>
    </message>
    <message>
        <source>eigenen ersetzt.</source>
        <translation>your own.</translation>
    </message>
    <message>
        <source>Wenn Sie gewonnen oder verloren haben, klicken Sie auf den entsprechenden Schalter.</source>
        <translation>When you have won or lost, click on the matching button.</translation>
    </message>
    <message>
        <source>Schummeln Sie aber nicht dabei!</source>
        <translation>But do not cheat!</translation>
    </message>
    <message>
        <source>Es ist schwierig, einen einfachen Algorithmus für die Gewinnabfrage zu machen,</source>
        <translation>It is hard to make a simple algorithm that recognises a won game;</translation>
    </message>
    <message>
        <source>Sollte es jemanden gelingen, so bitte ich ihn, mir diesen an taku@example.org zu</source>
        <translation>should anyone succeed, I ask them to send it to me at taku@example.org,</translation>
    </message>
    <message>
        <source>senden, er erhält dafür einen Satz Tovak&apos;scher Würfel!</source>
        <translation>and they will receive a set of Tovak dice for it!</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit für die Würfel ein bestimmtes Feld zu besetzen beträgt 1/27</source>
        <translation>The probability that the dice take a given field is 1/27</translation>
    </message>
    <message>
        <source>Die Tovak&apos;schen Würfel:</source>
        <translation>The Tovak dice:</translation>
    </message>
    <message>
        <source>Erfunden 1975</source>
        <translation>Invented 1975</translation>
    </message>
    <message>
        <source>Die Tovak&apos;schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,</source>
        <translation>The Tovak dice are a set of three different dice;</translation>
    </message>
    <message>
        <source>sie enthalten jede Zahl von 1 - 9 zweimal.</source>
        <translation>they hold every number from 1 - 9 twice.</translation>
    </message>
    <message>
        <source>Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5.</source>
        <translation>The numbers on each of them add up to 30, their mean is 5.</translation>
    </message>
    <message>
        <source>Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11.</source>
        <translation>Opposite faces add up to either 9 or 10 or 11.</translation>
    </message>
    <message>
        <source>Die drei Tovak&apos;schen Würfel sind derart gestaltet, daß es nach Wahl eines</source>
        <translation>The three Tovak dice are made so that, whichever die is chosen,</translation>
    </message>
    <message>
        <source>beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit</source>
        <translation>there is always another that, with a probability</translation>
    </message>
    <message>
        <source>von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen</source>
        <translation>of 17:16, rolls a higher number. So, in a cycle, die (III) beats</translation>
    </message>
    <message>
        <source>Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III).</source>
        <translation>die (IV), die (IV) beats die (V), and die (V) in turn beats die (III).</translation>
    </message>
    <message>
        <source>Es sind somit intransitive Würfel.</source>
        <translation>They are thus intransitive dice.</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh.</source>
        <translation>The probability of getting a given number is 11/36, that is</translation>
    </message>
    <message>
        <source>um 1/36 weniger als 1/3.</source>
        <translation>1/36 less than 1/3.</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36.</source>
        <translation>The probability of getting a given number twice is 1/36.</translation>
    </message>
    <message>
        <source>Regeln</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Tovak&apos;sche Würfel</source>
        <translation>Tovak Dice</translation>
    </message>
</context>
<context>
    <name>Partiespeicher</name>
    <message>
        <source>die gespeicherte Partie %1</source>
        <translation>the saved game %1</translation>
    </message>
    <message>
        <source>Die Partie wird nicht aufbewahrt.</source>
        <translation>The game is not kept.</translation>
    </message>
    <message>
        <source>Die gespeicherte Partie %1 ist nicht lesbar.</source>
        <translation>The saved game %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die gespeicherte Partie %1 ist keine normale Datei.</source>
        <translation>The saved game %1 is not a regular file.</translation>
    </message>
    <message>
        <source>Die gespeicherte Partie %1 ist zu groß.</source>
        <translation>The saved game %1 is too large.</translation>
    </message>
    <message>
        <source>Die gespeicherte Partie %1 passt nicht zu den Regeln.</source>
        <translation>The saved game %1 does not follow the rules.</translation>
    </message>
    <message>
        <source>Die gespeicherte Partie %1 stammt von einer neueren Version von TAKU.</source>
        <translation>The saved game %1 comes from a newer version of TAKU.</translation>
    </message>
    <message>
        <source>Sie liegt unverändert unter %1.</source>
        <translation>It is kept unchanged as %1.</translation>
    </message>
    <message>
        <source>Zug %1 der Partie ist nicht gesichert: die Partie ist zu lang.</source>
        <translation>Move %1 of the game is not saved: the game is too long.</translation>
    </message>
    <message>
        <source>%1 war von außen verändert und liegt unverändert unter %2.</source>
        <translation>%1 was changed from outside and is kept unchanged as %2.</translation>
    </message>
    <message>
        <source>Zug %1 der Partie ist nicht gesichert: %2</source>
        <translation>Move %1 of the game is not saved: %2</translation>
    </message>
    <message>
        <source>Die beendete Partie ist nicht entfernt: %1</source>
        <translation>The finished game was not removed: %1</translation>
    </message>
    <message>
        <source>Im Ordner %1 ist kein Platz für eine weitere Partie frei.</source>
        <translation>The folder %1 has no room for another game.</translation>
    </message>
    <message>
        <source>Bis dahin wird die gespeicherte Partie %1 nicht fortgesetzt.</source>
        <translation>Until then the saved game %1 is not resumed.</translation>
    </message>
</context>
<context>
    <name>Rueckblickbrett</name>
    <message>
        <source>Stellung</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>gespielt</source>
        <translation>played</translation>
    </message>
    <message>
        <source>besser</source>
        <translation>better</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>target</translation>
    </message>
    <message>
        <source>eigener Stein geschlagen</source>
        <translation>own stone knocked off</translation>
    </message>
    <message>
        <source>Ziel der Würfel</source>
        <translation>dice target</translation>
    </message>
</context>
<context>
    <name>Signale</name>
    <message>
        <source>TAKU kann keinen Thread mehr starten (der Benutzer hat so viele Prozesse, wie er darf); ohne ihn kann Qt kein Fenster zeigen.</source>
        <translation>TAKU cannot start another thread (the user has as many processes as allowed); without one, Qt cannot show a window.</translation>
    </message>
    <message>
        <source>Das Fenster kann nicht gezeichnet werden: Qt findet keinen Thread zum Zeichnen (der Benutzer hat so viele Prozesse, wie er darf).</source>
        <translation>The window cannot be drawn: Qt finds no thread to draw with (the user has as many processes as allowed).</translation>
    </message>
    <message>
        <source>Der letzte Zug der Partie ist vielleicht nicht gesichert.</source>
        <translation>The game&apos;s last move may not be saved.</translation>
    </message>
</context>
<context>
    <name>Speicherergebnis</name>
    <message>
        <source>Die Statistik konnte nicht gespeichert werden.</source>
        <translation>The statistics could not be saved.</translation>
    </message>
    <message>
        <source>Die Statistik konnte nicht gelöscht werden.</source>
        <translation>The statistics could not be cleared.</translation>
    </message>
    <message>
        <source>Die Statistik konnte nicht gelesen werden; die Datei bleibt, wie sie ist.</source>
        <translation>The statistics could not be read; the file stays as it is.</translation>
    </message>
    <message>
        <source>Die Statistikdatei enthielt keine lesbare Statistik. Sie ist unverändert als %1 aufbewahrt; die Statistik beginnt neu.</source>
        <translation>The statistics file held no readable statistics. It is kept unchanged as %1; the statistics start afresh.</translation>
    </message>
    <message>
        <source>Nicht gespeicherte Ergebnisse bleiben vorgemerkt und werden beim nächsten Speichern nachgetragen.</source>
        <translation>Unsaved results are kept and added at the next save.</translation>
    </message>
    <message>
        <source>Zähler am Ende</source>
        <translation>count at its limit</translation>
    </message>
    <message>
        <source>%1 kann kein weiteres Spiel zählen: die Zahl der Spiele ist an ihrer Grenze.</source>
        <translation>%1 cannot count another game: the number of games is at its limit.</translation>
    </message>
    <message>
        <source>Bitte die Statistik löschen oder die Datei beiseitelegen.</source>
        <translation>Please clear the statistics or move the file aside.</translation>
    </message>
</context>
<context>
    <name>Verlauf</name>
    <message>
        <source>Die Verlaufsdatei enthielt keinen lesbaren Verlauf. Sie ist unverändert als %1 aufbewahrt; der Verlauf beginnt neu.</source>
        <translation>The history file held no readable history. It is kept unchanged as %1; the history starts afresh.</translation>
    </message>
    <message>
        <source>Der Verlauf konnte nicht gelöscht werden.</source>
        <translation>The history could not be cleared.</translation>
    </message>
    <message>
        <source>Das Ergebnis ist gezählt, aber nicht in die Verlaufsdatei %1 eingetragen.</source>
        <translation>The result is counted but not added to the history file %1.</translation>
    </message>
    <message>
        <source>Es wird nachgetragen, sobald die Verlaufsdatei wieder geschrieben werden kann.</source>
        <translation>It will be added as soon as the history file can be written again.</translation>
    </message>
</context>
<context>
    <name>Warteanzeige</name>
    <message>
        <source>Wartet auf ein anderes TAKU …</source>
        <translation>Waiting for another TAKU…</translation>
    </message>
    <message>
        <source>Nicht mehr warten</source>
        <translation>Stop waiting</translation>
    </message>
</context>
<context>
    <name>taku::Sitzung</name>
    <message>
        <source>Wer jetzt beendet, verliert die nicht gespeicherten Ergebnisse.</source>
        <translation>Quitting now loses the unsaved results.</translation>
    </message>
    <message>
        <source>Das Fenster antwortete nicht; TAKU endet ohne es.</source>
        <translation>The window did not answer; TAKU ends without it.</translation>
    </message>
    <message>
        <source>nicht gespeichert: %1 gewonnen, %2 verloren.</source>
        <translation>not saved: %1 won, %2 lost.</translation>
    </message>
    <message>
        <source>Ergebnisse nicht im Verlauf eingetragen: %1.</source>
        <translation>results not added to the history: %1.</translation>
    </message>
</context>
<context>
    <name>taku::frm_Rueckblick</name>
    <message>
        <source>Rückblick</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>%v von %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Verlauf der Gewinnchance</source>
        <translation>Chance to win across the game</translation>
    </message>
    <message>
        <source>Züge und Würfel</source>
        <translation>Moves and dice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kein Thread frei: der Rückblick hat nicht begonnen.</source>
        <translation>No thread free: the review did not start.</translation>
    </message>
    <message>
        <source>Zug %1: Feld %2 – %3 % (bester Zug)</source>
        <translation>Move %1: field %2 – %3% (best move)</translation>
    </message>
    <message>
        <source>Zug %1: Feld %2 – %3 % (besser: Feld %4 – %5 %, %6)</source>
        <translation>Move %1: field %2 – %3% (better: field %4 – %5%, %6)</translation>
    </message>
    <message>
        <source>Würfel nach Zug %1: %2 % → %3 % (%4)</source>
        <translation>Dice after move %1: %2% → %3% (%4)</translation>
    </message>
    <message>
        <source>Deine Züge: %1 Punkte · Würfelglück: %2 Punkte</source>
        <translation>Your moves: %1 points · Dice luck: %2 points</translation>
    </message>
    <message>
        <source>Angehalten: die Partie ging weiter.</source>
        <translation>Stopped: the game went on.</translation>
    </message>
    <message>
        <source>Die Partie ging seither weiter.</source>
        <translation>The game has gone on since.</translation>
    </message>
    <message>
        <source>Mit Zug %1 war die Partie entschieden; was danach kam, ändert nichts.</source>
        <translation>By move %1 the game was decided; what came after changes nothing.</translation>
    </message>
</context>
<context>
    <name>taku::frm_Statistik</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>games</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Statistikdatei nicht lesbar</source>
        <translation>statistics file not readable</translation>
    </message>
    <message>
        <source>keine Spiele</source>
        <translation>no games</translation>
    </message>
    <message>
        <source>gewonnen %1, verloren %2</source>
        <translation>won %1, lost %2</translation>
    </message>
    <message>
        <source>Statistikdatei</source>
        <translation>Statistics file</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>not readable</translation>
    </message>
</context>
<context>
    <name>taku::frm_TAKU</name>
    <message>
        <source>Feld %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>Gedrückte Zahl</source>
        <translation>Field pressed</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Wurf %1</source>
        <translation>Throw %1</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Regeln</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Tovak&apos;sche Würfel</source>
        <translation>&amp;Tovak Dice</translation>
    </message>
    <message>
        <source>Verbindung!</source>
        <translation>Connected!</translation>
    </message>
    <message>
        <source>Nicht mehr zu gewinnen</source>
        <translation>Can no longer be won</translation>
    </message>
    <message>
        <source>Gewinnchance %1 %</source>
        <translation>chance to win %1%</translation>
    </message>
    <message>
        <source>Tipp: Feld %1 – %2</source>
        <translation>Hint: field %1 – %2</translation>
    </message>
    <message>
        <source>Tipp, %1</source>
        <translation>hint, %1</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>Weiterspielen</source>
        <translation>Keep playing</translation>
    </message>
    <message>
        <source>Partie fortgesetzt</source>
        <translation>Game resumed</translation>
    </message>
    <message>
        <source>Steine mit &amp;Zeichen</source>
        <translation>Stones with &amp;symbols</translation>
    </message>
    <message>
        <source>Jeder Stein trägt ein Zeichen seiner Art: eigene eine Scheibe, Würfelsteine vier Augen.</source>
        <translation>Every stone carries a symbol of its kind: yours a disc, the dice&apos;s four pips.</translation>
    </message>
    <message>
        <source>&amp;Rückblick</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>&amp;Verlauf</source>
        <translation>Hi&amp;story</translation>
    </message>
</context>
<context>
    <name>taku::frm_Verlauf</name>
    <message>
        <source>Der Verlauf beginnt mit dem nächsten Ergebnis.</source>
        <translation>The history begins with the next result.</translation>
    </message>
    <message>
        <source>Längste Serien: %1 gewonnen, %2 verloren</source>
        <translation>Longest streaks: %1 won, %2 lost</translation>
    </message>
    <message>
        <source>Letzte 10 Spiele: %1 von %2 gewonnen (%3 %)</source>
        <translation>Last 10 games: %1 of %2 won (%3%)</translation>
    </message>
    <message>
        <source>Letzte 100 Spiele: %1 von %2 gewonnen (%3 %)</source>
        <translation>Last 100 games: %1 of %2 won (%3%)</translation>
    </message>
    <message>
        <source>Verlauf seit %1</source>
        <translation>History since %1</translation>
    </message>
    <message>
        <source>Das letzte Spiel: gewonnen</source>
        <translation>The last game: won</translation>
    </message>
    <message>
        <source>Das letzte Spiel: verloren</source>
        <translation>The last game: lost</translation>
    </message>
    <message>
        <source>Aktuelle Serie: %1 gewonnen in Folge</source>
        <translation>Current streak: %1 won in a row</translation>
    </message>
    <message>
        <source>Aktuelle Serie: %1 verloren in Folge</source>
        <translation>Current streak: %1 lost in a row</translation>
    </message>
    <message>
        <source>offen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>vermauert</source>
        <translation>walled off</translation>
    </message>
    <message>
        <source>%1 – %2 – Steine: %3 – %4</source>
        <translation>%1 – %2 – stones: %3 – %4</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Der Verlauf konnte nicht gelesen werden.</source>
        <translation>The history could not be read.</translation>
    </message>
    <message>
        <source>Die Verlaufsdatei enthält keinen lesbaren Verlauf. Mit dem nächsten Ergebnis wird sie unverändert aufbewahrt, und ein neuer Verlauf beginnt.</source>
        <translation>The history file holds no readable history. With the next result it is kept unchanged and a new history begins.</translation>
    </message>
    <message>
        <source>Die letzten Spiele</source>
        <translation>The last games</translation>
    </message>
    <message>
        <source>keine Spiele</source>
        <translation>no games</translation>
    </message>
    <message>
        <source>Letzte Spiele, das neueste zuerst</source>
        <translation>Last games, newest first</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
