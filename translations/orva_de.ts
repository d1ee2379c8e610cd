<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>orva::app::BCDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>orva::app::Boxes</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Acidity forecasts for winemakers and wine laboratories</source>
        <translation>Säureprognosen für Winzer und Weinlabore</translation>
    </message>
</context>
<context>
    <name>orva::app::CalibrateDialog</name>
    <message>
        <source>Calibrate from Bench Trial</source>
        <translation>Aus Vorversuch kalibrieren</translation>
    </message>
    <message>
        <source>Enter the acid and dose added to a sample of the wine and the pH measured afterwards.</source>
        <translation>Geben Sie die Säure und die Dosis ein, die einer Probe des Weins zugesetzt wurden, und den danach gemessenen pH.</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Säure</translation>
    </message>
    <message>
        <source>&amp;Tartaric</source>
        <translation>&amp;Weinsäure</translation>
    </message>
    <message>
        <source>&amp;Malic</source>
        <translation>&amp;Äpfelsäure</translation>
    </message>
    <message>
        <source>g/L, 0.01 to 10</source>
        <translation>g/L, 0.01 bis 10</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 bis 5</translation>
    </message>
    <message>
        <source>&amp;Dose (g/L):</source>
        <translation>&amp;Dosis (g/L):</translation>
    </message>
    <message>
        <source>Measured &amp;pH:</source>
        <translation>Gemessener p&amp;H:</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <source>&amp;Write to Initial Data</source>
        <translation>In Ausgangsdaten &amp;schreiben</translation>
    </message>
    <message>
        <source>Dose forecast as %1 g/L (TA target %2)
</source>
        <translation>Dosis vorhergesagt mit %1 g/L (Ziel titrierbare Säure %2)
</translation>
    </message>
    <message>
        <source>Current buffer capacity:    %1   forecast pH %2
</source>
        <translation>Aktuelle Pufferkapazität:    %1   pH-Prognose %2
</translation>
    </message>
    <message>
        <source>Calibrated buffer capacity: %1   forecast pH %2   residual %3

</source>
        <translation>Kalibrierte Pufferkapazität: %1   pH-Prognose %2   Residuum %3

</translation>
    </message>
    <message>
        <source>Write the calibrated buffer capacity %1 into the initial data of this wine? Every treatment is forecast again.</source>
        <translation>Die kalibrierte Pufferkapazität %1 in die Ausgangsdaten dieses Weins schreiben? Jede Behandlung wird neu vorhergesagt.</translation>
    </message>
</context>
<context>
    <name>orva::app::Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Neu|Eine neue Datei anlegen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Öffnen|Eine Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close|Close active window</source>
        <translation>Schließen|Das aktive Fenster schließen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Speichern unter|Die aktuelle Datei unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Speichern|Die aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Beenden|Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Tile Horizontally</source>
        <translation>Untereinander anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Tile Vertically</source>
        <translation>Nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Weinsäurezugabe</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Äpfelsäurezugabe</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>L-Äpfelsäurezugabe</translation>
    </message>
    <message>
        <source>Malolactic &amp;Ferment</source>
        <translation>Biologischer &amp;Säureabbau</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitate</source>
        <translation>Kaliumbitartrat &amp;ausfällen</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Kaliumcarbonatzugabe</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Zugabe von Kaliumcarbonat-Hydrat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Set Default &amp;Values</source>
        <translation>Standard&amp;werte festlegen</translation>
    </message>
    <message>
        <source>Buffer Capacity &amp;Regression</source>
        <translation>&amp;Regression der Pufferkapazität</translation>
    </message>
    <message>
        <source>Set Buffer Capacity &amp;Constants</source>
        <translation>&amp;Konstanten der Pufferkapazität festlegen</translation>
    </message>
    <message>
        <source>BC/TA</source>
        <translation>Pufferkapazität/TA</translation>
    </message>
    <message>
        <source>Tartaric/K+</source>
        <translation>Weinsäure/K+</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info über ORVA...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Info|Zeigt Programminformationen, Versionsnummer und Copyright an</translation>
    </message>
</context>
<context>
    <name>orva::app::CoreText</name>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Weinsäure</translation>
    </message>
    <message>
        <source>Tartaric Acid</source>
        <translation>Weinsäure</translation>
    </message>
    <message>
        <source>Malic Acid</source>
        <translation>Äpfelsäure</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Ionenstärke</translation>
    </message>
    <message>
        <source>% v/v</source>
        <translation>% vol</translation>
    </message>
    <message>
        <source>Wine Name field is blank; please enter a name for this wine.</source>
        <translation>Das Feld Weinname ist leer; bitte geben Sie einen Namen für diesen Wein ein.</translation>
    </message>
    <message>
        <source>Alcohol is out of Range. Please enter a value between 0 and 20.</source>
        <translation>Der Alkoholgehalt liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 20 eingeben.</translation>
    </message>
    <message>
        <source>Tartaric is out of Range. Please enter a value between 0 and 20.</source>
        <translation>Die Weinsäure liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 20 eingeben.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 300.</source>
        <translation>Die Ionenstärke liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 300 eingeben.</translation>
    </message>
    <message>
        <source>pH is out of Range. Please enter a value between 1 and 5.</source>
        <translation>Der pH-Wert liegt außerhalb des Bereichs. Bitte einen Wert zwischen 1 und 5 eingeben.</translation>
    </message>
    <message>
        <source>TA is out of Range. Please enter a value between 1 and 20.</source>
        <translation>Die titrierbare Säure (TA) liegt außerhalb des Bereichs. Bitte einen Wert zwischen 1 und 20 eingeben.</translation>
    </message>
    <message>
        <source>Malic is out of Range. Please enter a value between 0 and 20.</source>
        <translation>Die Äpfelsäure liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 20 eingeben.</translation>
    </message>
    <message>
        <source>K+ is out of Range. Please enter a value between 0 and 10.</source>
        <translation>Der Kaliumgehalt (K+) liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 10 eingeben.</translation>
    </message>
    <message>
        <source>Buf Cpy is out of Range. Please enter a value between 10 and 200.</source>
        <translation>Die Pufferkapazität liegt außerhalb des Bereichs. Bitte einen Wert zwischen 10 und 200 eingeben.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 500.</source>
        <translation>Die Ionenstärke liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 500 eingeben.</translation>
    </message>
    <message>
        <source>Tartaric Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>Die Weinsäure liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 20 eingeben.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>Die Äpfelsäure liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 20 eingeben.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 10.</source>
        <translation>Die Äpfelsäure liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 10 eingeben.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 200.</source>
        <translation>Die Ionenstärke liegt außerhalb des Bereichs. Bitte einen Wert zwischen 0 und 200 eingeben.</translation>
    </message>
    <message>
        <source>Calculation Results</source>
        <translation>Berechnungsergebnisse</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and 14.</source>
        <translation>Bitte einen Wert zwischen 1 und 14 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a value between 0 and 10.</source>
        <translation>Bitte einen Wert zwischen 0 und 10 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a value greater than 0 and less than 15.</source>
        <translation>Bitte einen Wert größer als 0 und kleiner als 15 eingeben.</translation>
    </message>
    <message>
        <source>This wine has reached the maximum number of treatments already. Another can not be added.</source>
        <translation>Dieser Wein hat bereits die Höchstzahl an Behandlungen erreicht. Es kann keine weitere hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The ending concentration can&apos;t be greater than the starting. Please reenter.</source>
        <translation>Die Endkonzentration darf nicht größer als die Anfangskonzentration sein. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>The ending pH can&apos;t be less than the starting. Please reenter.</source>
        <translation>Der End-pH-Wert darf nicht kleiner als der Anfangs-pH-Wert sein. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>The ending TA can&apos;t be greater than the starting. Please reenter.</source>
        <translation>Die titrierbare Säure am Ende darf nicht größer sein als zu Beginn. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>There are no treatments to delete.</source>
        <translation>Es gibt keine Behandlungen zum Löschen.</translation>
    </message>
    <message>
        <source>The number of data points must be between 4 and 8.</source>
        <translation>Die Anzahl der Messpunkte muss zwischen 4 und 8 liegen.</translation>
    </message>
    <message>
        <source>The volume of the wine sample is not a number. Please correct the buffer capacity constants.</source>
        <translation>Das Volumen der Weinprobe ist keine Zahl. Bitte korrigieren Sie die Konstanten der Pufferkapazität.</translation>
    </message>
    <message>
        <source>The volume of water is not a number. Please correct the buffer capacity constants.</source>
        <translation>Das Wasservolumen ist keine Zahl. Bitte korrigieren Sie die Konstanten der Pufferkapazität.</translation>
    </message>
    <message>
        <source>The molarity of the titrant is not a number. Please correct the buffer capacity constants.</source>
        <translation>Die Molarität der Maßlösung ist keine Zahl. Bitte korrigieren Sie die Konstanten der Pufferkapazität.</translation>
    </message>
    <message>
        <source>the volume of the wine sample is 0.</source>
        <translation>das Volumen der Weinprobe ist 0.</translation>
    </message>
    <message>
        <source>all pH values are equal.</source>
        <translation>alle pH-Werte sind gleich.</translation>
    </message>
    <message>
        <source>all buret readings are equal.</source>
        <translation>alle Bürettenablesungen sind gleich.</translation>
    </message>
    <message>
        <source>the molarity of the titrant is 0.</source>
        <translation>die Molarität der Maßlösung ist 0.</translation>
    </message>
    <message>
        <source>the volumes of wine, water and titrant add up to 0.</source>
        <translation>die Volumina von Wein, Wasser und Maßlösung ergeben zusammen 0.</translation>
    </message>
    <message>
        <source>these numbers do not define a line.</source>
        <translation>diese Zahlen bestimmen keine Gerade.</translation>
    </message>
    <message>
        <source>The buffer capacity cannot be calculated: %1</source>
        <translation>Die Pufferkapazität kann nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>pH %1 is not a number.</source>
        <translation>pH %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Buret reading %1 is not a number.</source>
        <translation>Bürettenablesung %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>There is no treatment number %1; there are only %2 treatments. Please reenter.</source>
        <translation>Es gibt keine Behandlung Nummer %1; es gibt nur %2 Behandlungen. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Type numbers with a point as the decimal separator, for example 3.50.</source>
        <translation>Zahlen mit einem Punkt als Dezimaltrennzeichen eingeben, z.&#xa0;B. 3.50 (nicht 3,50).</translation>
    </message>
</context>
<context>
    <name>orva::app::DesktopCommands</name>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change of the wine</source>
        <translation>Die letzte Änderung am Wein rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Do again the change last undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Edit Treatment</source>
        <translation>Behandlung bearbeiten</translation>
    </message>
    <message>
        <source>Delete Treatment</source>
        <translation>Behandlung löschen</translation>
    </message>
    <message>
        <source>Initial Data</source>
        <translation>Anfangsdaten</translation>
    </message>
</context>
<context>
    <name>orva::app::ExploreFlows</name>
    <message>
        <source>Target from Explorer</source>
        <translation>Zielwert aus der Erkundung</translation>
    </message>
    <message>
        <source>Calibrated Buffer Capacity</source>
        <translation>Kalibrierte Pufferkapazität</translation>
    </message>
</context>
<context>
    <name>orva::app::ExplorerDialog</name>
    <message>
        <source>added</source>
        <translation>zugesetzt</translation>
    </message>
    <message>
        <source>pH after #</source>
        <translation>pH nach #</translation>
    </message>
    <message>
        <source>pH after last</source>
        <translation>pH nach der letzten</translation>
    </message>
    <message>
        <source>TA after #</source>
        <translation>TS nach #</translation>
    </message>
    <message>
        <source>TA after last</source>
        <translation>TS nach der letzten</translation>
    </message>
    <message>
        <source>Explore – %1</source>
        <translation>Erkunden – %1</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Treatment:</source>
        <translation>&amp;Behandlung:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>B&amp;is</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>Schrit&amp;tweite</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Zielwert:</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>g/L</source>
        <translation>g/L</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore.</source>
        <translation>Dieser Wein hat keine Behandlung zum Erkunden.</translation>
    </message>
    <message>
        <source>%1, target %2 %3</source>
        <translation>%1, Zielwert %2 %3</translation>
    </message>
    <message>
        <source>Please enter a number in every field of the range.</source>
        <translation>Bitte geben Sie in jedes Feld des Bereichs eine Zahl ein.</translation>
    </message>
    <message>
        <source>Forecasting %1 targets…</source>
        <translation>%1 Zielwerte werden vorhergesagt…</translation>
    </message>
    <message>
        <source>%1 of %2 targets forecast</source>
        <translation>%1 von %2 Zielwerten vorhergesagt</translation>
    </message>
    <message>
        <source>, %1 refused by the treatment&apos;s checks (grey marks)</source>
        <translation>, %1 von den Prüfungen der Behandlung abgelehnt (graue Marken)</translation>
    </message>
    <message>
        <source>; stopped after %1</source>
        <translation>; angehalten nach %1</translation>
    </message>
    <message>
        <source>. Click a point to make it the target.</source>
        <translation>. Klicken Sie auf einen Punkt, um ihn zum Zielwert zu machen.</translation>
    </message>
    <message>
        <source>Make %1 %2 the target of treatment %3 (%4 g/l added)?</source>
        <translation>%1 %2 zum Zielwert der Behandlung %3 machen (%4 g/l zugesetzt)?</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsPage</name>
    <message>
        <source>The acidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>Die Grenze der Säuerung muss eine Zahl von 0 bis 10 g/L als Weinsäure sein, oder leer für keine Grenze.</translation>
    </message>
    <message>
        <source>The deacidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>Die Grenze der Entsäuerung muss eine Zahl von 0 bis 10 g/L als Weinsäure sein, oder leer für keine Grenze.</translation>
    </message>
    <message>
        <source>The minimum TA must be a number from 0 to 15 g/L as tartaric acid, or empty for no minimum.</source>
        <translation>Die minimale titrierbare Säure muss eine Zahl von 0 bis 15 g/L als Weinsäure sein, oder leer für kein Minimum.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>EU, wine</source>
        <translation>EU, Wein</translation>
    </message>
    <message>
        <source>EU, grapes and must</source>
        <translation>EU, Trauben und Most</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Limits, as g/L of tartaric acid</source>
        <translation>Grenzen, als g/L Weinsäure</translation>
    </message>
    <message>
        <source>Acidification and deacidification of one wine &amp;exclude each other</source>
        <translation>Säuerung und Entsäuerung eines Weins schließen einander &amp;aus</translation>
    </message>
    <message>
        <source>&amp;Acidification up to:</source>
        <translation>&amp;Säuerung bis:</translation>
    </message>
    <message>
        <source>&amp;Deacidification up to:</source>
        <translation>&amp;Entsäuerung bis:</translation>
    </message>
    <message>
        <source>&amp;Minimum TA:</source>
        <translation>&amp;Mindestens titrierbare Säure:</translation>
    </message>
    <message>
        <source>The limits are a reminder, not legal advice: check the rules of your wine zone.</source>
        <translation>Die Grenzen sind eine Erinnerung, keine Rechtsberatung: prüfen Sie die Regeln Ihres Weinbaugebiets.</translation>
    </message>
    <message>
        <source>Legal &amp;profile:</source>
        <translation>Rechtliches &amp;Profil:</translation>
    </message>
    <message>
        <source>Your own limits, for example those of your country or wine zone. Leave a limit empty for none.</source>
        <translation>Ihre eigenen Grenzen, zum Beispiel die Ihres Landes oder Weinbaugebiets. Lassen Sie eine Grenze leer für keine.</translation>
    </message>
    <message>
        <source>Source: Regulation (EU) No 1308/2013, Annex VIII, Part I, Section C.</source>
        <translation>Quelle: Verordnung (EU) Nr. 1308/2013, Anhang VIII, Teil I, Abschnitt C.</translation>
    </message>
    <message>
        <source>Acidification up to 2.5 g/L and deacidification up to 1 g/L, both as tartaric acid, not both on one wine; a total acidity of at least 3.5 g/L as tartaric acid.</source>
        <translation>Säuerung bis 2.5 g/L und Entsäuerung bis 1 g/L, beide als Weinsäure, nicht beide bei einem Wein; eine titrierbare Säure von mindestens 3.5 g/L als Weinsäure.</translation>
    </message>
    <message>
        <source>Acidification of grapes and must up to 1.5 g/L as tartaric acid, not together with deacidification.</source>
        <translation>Säuerung von Trauben und Most bis 1.5 g/L als Weinsäure, nicht zusammen mit Entsäuerung.</translation>
    </message>
    <message>
        <source>No legal limits are checked (the default): the rules differ by country and wine zone.</source>
        <translation>Es werden keine rechtlichen Grenzen geprüft (Voreinstellung): die Regeln unterscheiden sich nach Land und Weinbaugebiet.</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStatus</name>
    <message>
        <source>No findings</source>
        <translation>Keine Befunde</translation>
    </message>
    <message>
        <source>Findings of %1</source>
        <translation>Befunde von %1</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStrip</name>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>1 finding: %1</source>
        <translation>1 Befund: %1</translation>
    </message>
    <message>
        <source>%1 findings: %2</source>
        <translation>%1 Befunde: %2</translation>
    </message>
</context>
<context>
    <name>orva::app::ImportAnalyses</name>
    <message>
        <source>Import Analyses</source>
        <translation>Analysen importieren</translation>
    </message>
    <message>
        <source>Laboratory analyses (*.csv);;All files (*)</source>
        <translation>Laboranalysen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 holds no header line naming its columns.</source>
        <translation>Die Datei %1 enthält keine Kopfzeile, die ihre Spalten benennt.</translation>
    </message>
    <message>
        <source>&amp;Import Analyses…</source>
        <translation>Analysen &amp;importieren…</translation>
    </message>
    <message>
        <source>Open the wines of a laboratory&apos;s CSV file as new wines</source>
        <translation>Die Weine der CSV-Datei eines Labors als neue Weine öffnen</translation>
    </message>
</context>
<context>
    <name>orva::app::LanguagePage</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language changes at the next start of ORVA. Numbers are always written with a point as the decimal separator, for example 3.50.</source>
        <translation>Die Sprache wechselt beim nächsten Start von ORVA. Zahlen werden immer mit einem Punkt als Dezimaltrennzeichen geschrieben, z.&#xa0;B. 3.50.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>orva::app::MainMenu</name>
    <message>
        <source>&amp;Wine</source>
        <translation>&amp;Wein</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle für Weindateien</translation>
    </message>
    <message>
        <source>&amp;Treatments</source>
        <translation>&amp;Behandlungen</translation>
    </message>
    <message>
        <source>Treatments to apply</source>
        <translation>Anzuwendende Behandlungen</translation>
    </message>
    <message>
        <source>Malolactic &amp;Fermentation</source>
        <translation>Biologischer &amp;Säureabbau</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitation</source>
        <translation>Kaliumbitartrat-&amp;Ausfällung</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate</source>
        <translation>Kaliumcarbonat-Hydrat</translation>
    </message>
    <message>
        <source>&amp;Calculations</source>
        <translation>Be&amp;rechnungen</translation>
    </message>
    <message>
        <source>BC Calc</source>
        <translation>Pufferkapazität schätzen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Befehle für Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanView</name>
    <message>
        <source>The file holds unknown data after the wine record, which was ignored.</source>
        <translation>Die Datei enthält nach dem Weindatensatz unbekannte Daten; sie wurden ignoriert.</translation>
    </message>
    <message>
        <source>The wine details after the record are cut short and were ignored.</source>
        <translation>Die Weinangaben nach dem Datensatz sind unvollständig und wurden ignoriert.</translation>
    </message>
    <message>
        <source>The wine details after the record are damaged and were ignored.</source>
        <translation>Die Weinangaben nach dem Datensatz sind beschädigt und wurden ignoriert.</translation>
    </message>
    <message>
        <source>The wine details after the record could not be read.</source>
        <translation>Die Weinangaben nach dem Datensatz konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file holds unknown data after the wine details, which was ignored; saving leaves it out.</source>
        <translation>Die Datei enthält nach den Weinangaben unbekannte Daten; sie wurden ignoriert und entfallen beim Speichern.</translation>
    </message>
    <message>
        <source>The wine itself opened intact; saving writes the details anew.</source>
        <translation>Der Wein selbst wurde unversehrt geöffnet; beim Speichern werden die Angaben neu geschrieben.</translation>
    </message>
    <message>
        <source>The wine details were written by a later version of the program (block version %1) and were ignored.</source>
        <translation>Die Weinangaben wurden von einer neueren Version des Programms geschrieben (Blockversion %1) und wurden ignoriert.</translation>
    </message>
    <message>
        <source>Wine Details…</source>
        <translation>Weinangaben…</translation>
    </message>
    <message>
        <source>Set the batch volume, lot or vessel, analysis date and notes of this wine</source>
        <translation>Chargenvolumen, Los oder Gebinde, Analysedatum und Notizen dieses Weins festlegen</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanViews</name>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Shows or hides the chart of the forecast below the report</source>
        <translation>Zeigt oder verbirgt das Diagramm der Prognose unter dem Bericht</translation>
    </message>
    <message>
        <source>E&amp;xplore…</source>
        <translation>Zielbereich &amp;erkunden…</translation>
    </message>
    <message>
        <source>Forecasts the wine over a range of targets of one treatment</source>
        <translation>Prognostiziert den Wein über einen Bereich von Zielwerten einer Behandlung</translation>
    </message>
    <message>
        <source>Calibrate from &amp;Bench Trial…</source>
        <translation>Aus &amp;Vorversuch kalibrieren…</translation>
    </message>
    <message>
        <source>Finds the buffer capacity that explains the pH measured after a bench trial</source>
        <translation>Ermittelt die Pufferkapazität, die den nach einem Vorversuch gemessenen pH-Wert erklärt</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore. Add one first.</source>
        <translation>Dieser Wein hat keine Behandlung zum Erkunden. Fügen Sie zuerst eine hinzu.</translation>
    </message>
</context>
<context>
    <name>orva::app::QtPrompter</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>orva::app::RecentFiles</name>
    <message>
        <source>The file %1 can no longer be found. It has been removed from the list of recent files.</source>
        <translation>Die Datei %1 wurde nicht mehr gefunden. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>orva::app::RecoveryKeeper</name>
    <message numerus="yes">
        <source>Restore %n unsaved wines?</source>
        <translation>
            <numerusform>%n ungespeicherten Wein wiederherstellen?</numerusform>
            <numerusform>%n ungespeicherte Weine wiederherstellen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orva::app::SharedMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Undo, redo and copy</source>
        <translation>Rückgängig, wiederholen und kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Was das Fenster zeigt</translation>
    </message>
</context>
<context>
    <name>orva::app::ShellRules</name>
    <message>
        <source>ORVA files (*.orv)</source>
        <translation>ORVA-Dateien (*.orv)</translation>
    </message>
</context>
<context>
    <name>orva::app::TAboutBox</name>
    <message>
        <source>About QRM ORVA</source>
        <translation>Über QRM ORVA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCConstantDlg</name>
    <message>
        <source>Values Used In BC Calculation</source>
        <translation>Werte für die Berechnung der Pufferkapazität</translation>
    </message>
    <message>
        <source>Volume of Wine Sample</source>
        <translation>Volumen der Weinprobe</translation>
    </message>
    <message>
        <source>Volume of Water</source>
        <translation>Wasservolumen</translation>
    </message>
    <message>
        <source>Molarity of Titrant</source>
        <translation>Molarität der Maßlösung</translation>
    </message>
    <message>
        <source>Not a number of 0 or more</source>
        <translation>Keine Zahl von 0 oder mehr</translation>
    </message>
    <message>
        <source>Not a number above 0</source>
        <translation>Keine Zahl über 0</translation>
    </message>
    <message>
        <source>The titration is worked out with this value; OK still stores the text as typed.</source>
        <translation>Die Titration wird mit diesem Wert berechnet; OK speichert den Text trotzdem wie eingegeben.</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCTACalcDlg</name>
    <message>
        <source>Data For BC/TA Calculation</source>
        <translation>Daten für die Schätzung der Pufferkapazität (BC/TA)</translation>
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
<context>
    <name>orva::app::TBCTitrationDlg</name>
    <message>
        <source>Enter Buffer Capacity Titration Data</source>
        <translation>Titrationsdaten der Pufferkapazität eingeben</translation>
    </message>
    <message>
        <source>enter the number of data points</source>
        <translation>Anzahl der Messpunkte wählen</translation>
    </message>
    <message>
        <source>enter pH values</source>
        <translation>pH-Werte eingeben (mit Dezimalpunkt, z.&#xa0;B. 3.20)</translation>
    </message>
    <message>
        <source>Buret</source>
        <translation>Bürette</translation>
    </message>
    <message>
        <source>enter buret readings</source>
        <translation>Bürettenablesungen eingeben (mit Dezimalpunkt, z.&#xa0;B. 12.5)</translation>
    </message>
</context>
<context>
    <name>orva::app::TDefaultDataDlg</name>
    <message>
        <source>Edit Default Values</source>
        <translation>Standardwerte bearbeiten</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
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
<context>
    <name>orva::app::TEditTreatmentDlg</name>
    <message>
        <source>Edit Treatment</source>
        <translation>Behandlung bearbeiten</translation>
    </message>
    <message>
        <source>Select the number of the treatment to be edited.</source>
        <translation>Wählen Sie die Nummer der zu bearbeitenden Behandlung.</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Behandlung</translation>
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
<context>
    <name>orva::app::TImportAnalysesDlg</name>
    <message>
        <source>Import Analyses</source>
        <translation>Analysen importieren</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Values marked * were estimated</source>
        <translation>Mit * markierte Werte wurden geschätzt</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>&amp;Estimate missing tartaric acid, potassium and buffer capacity</source>
        <translation>Fehlende Weinsäure, Kalium und Pufferkapazität &amp;schätzen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes or has more than %2 fields.</source>
        <translation>Die Zeile ist länger als %1 Bytes oder hat mehr als %2 Felder.</translation>
    </message>
    <message>
        <source>A double quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>Ein doppeltes Anführungszeichen steht in einem Feld ohne Anführungszeichen, oder auf ein schließendes Anführungszeichen folgt Text.</translation>
    </message>
    <message>
        <source>The row ends before this column.</source>
        <translation>Die Zeile endet vor dieser Spalte.</translation>
    </message>
    <message>
        <source>The row has %1 fields, the header %2.</source>
        <translation>Die Zeile hat %1 Felder, die Kopfzeile %2.</translation>
    </message>
    <message>
        <source>No value. Tick the box above to have it estimated.</source>
        <translation>Kein Wert. Setzen Sie oben das Häkchen, um ihn schätzen zu lassen.</translation>
    </message>
    <message>
        <source>It cannot be estimated: %1</source>
        <translation>Er kann nicht geschätzt werden: %1</translation>
    </message>
    <message>
        <source>%1: the header names no column %2.</source>
        <translation>%1: die Kopfzeile nennt keine Spalte %2.</translation>
    </message>
    <message>
        <source>%1 holds no header line.</source>
        <translation>%1 enthält keine Kopfzeile.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wine(s) can be opened</source>
        <translation>
            <numerusform>%1: %n Wein kann geöffnet werden</numerusform>
            <numerusform>%1: %n Weine können geöffnet werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n row(s) refused.</source>
        <translation>
            <numerusform>, %n Zeile abgelehnt.</numerusform>
            <numerusform>, %n Zeilen abgelehnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns ignored: %1.</source>
        <translation>Ignorierte Spalten: %1.</translation>
    </message>
    <message>
        <source>Only the first 10000 rows were read.</source>
        <translation>Nur die ersten 10000 Zeilen wurden gelesen.</translation>
    </message>
    <message>
        <source>No row was refused.</source>
        <translation>Keine Zeile wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Rows that cannot be opened:</source>
        <translation>Zeilen, die nicht geöffnet werden können:</translation>
    </message>
</context>
<context>
    <name>orva::app::TInitialDataDlg</name>
    <message>
        <source>Initial Data</source>
        <translation>Anfangsdaten</translation>
    </message>
    <message>
        <source>Enter the initial data for this wine.</source>
        <translation>Geben Sie die Anfangsdaten dieses Weins ein.</translation>
    </message>
    <message>
        <source>Wine Name</source>
        <translation>Weinname</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Weinsäure</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Ionenstärke</translation>
    </message>
    <message>
        <source>Malic</source>
        <translation>Äpfelsäure</translation>
    </message>
    <message>
        <source>Buf Cpy</source>
        <translation>Pufferkap.</translation>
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
<context>
    <name>orva::app::TMDIChild</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>A wine with that file name is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Ein Wein mit diesem Dateinamen ist in einem anderen Fenster geöffnet. Bitte wählen Sie einen anderen Dateinamen oder schließen Sie jenes Fenster. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Eine Datei mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>I/O Error type %1 - The file did not get saved.</source>
        <translation>E/A-Fehler %1 – Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>treatment: treatment and quantity added, g/L
target: target of the treatment
pH
TA: titratable acidity, g/L as tartaric acid
malic: malic acid, g/L
tartaric: tartaric acid, g/L
K+: potassium, g/L
BC: buffer capacity, mM per pH unit</source>
        <translation>treatment: Behandlung und zugegebene Menge, g/L
target: Ziel der Behandlung
pH: pH-Wert
TA: titrierbare Säure, g/L als Weinsäure
malic: Äpfelsäure, g/L
tartaric: Weinsäure, g/L
K+: Kalium, g/L
BC: Pufferkapazität, mM je pH-Einheit</translation>
    </message>
</context>
<context>
    <name>orva::app::TMainForm</name>
    <message>
        <source>QRM - ORVA Professional</source>
        <translation>QRM - ORVA Professional</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while loading environment file ORVA.DAT. ORVA will have to exit.</source>
        <translation>Beim Laden der Umgebungsdatei ORVA.DAT ist der E/A-Fehler %1 aufgetreten. ORVA muss beendet werden.</translation>
    </message>
    <message>
        <source>I/O Error type %1saving environment file ORVA.DAT.</source>
        <translation>E/A-Fehler %1 beim Speichern der Umgebungsdatei ORVA.DAT.</translation>
    </message>
    <message>
        <source>Unsaved Wine %1</source>
        <translation>Ungespeicherter Wein %1</translation>
    </message>
    <message>
        <source>Open a wine file</source>
        <translation>Weindatei öffnen</translation>
    </message>
    <message>
        <source>A file with that name is already open. It must be closed or saved under another name before opening again.  %1</source>
        <translation>Eine Datei mit diesem Namen ist bereits geöffnet. Sie muss geschlossen oder unter einem anderen Namen gespeichert werden, bevor sie erneut geöffnet werden kann.  %1</translation>
    </message>
    <message>
        <source>Can not locate file.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while reading file.</source>
        <translation>Beim Lesen der Datei ist der E/A-Fehler %1 aufgetreten.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>That file is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Diese Datei ist in einem anderen Fenster geöffnet. Bitte wählen Sie einen anderen Dateinamen oder schließen Sie jenes Fenster. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Eine Datei mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while saving the wine file. Your data was not saved!</source>
        <translation>Beim Speichern der Weindatei ist der E/A-Fehler %1 aufgetreten. Ihre Daten wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Save %1 before closing?</source>
        <translation>%1 vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>orva::app::TPreferencesDlg</name>
    <message>
        <source>&amp;Rates in:</source>
        <translation>&amp;Mengen je Volumen in:</translation>
    </message>
    <message>
        <source>&amp;Masses in:</source>
        <translation>M&amp;assen in:</translation>
    </message>
    <message>
        <source>&amp;Default volume unit:</source>
        <translation>&amp;Volumeneinheit für neue Weine:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>automatic (g below 1 kg, kg from there)</source>
        <translation>automatisch (g unter 1 kg, ab da kg)</translation>
    </message>
    <message>
        <source>litres (L)</source>
        <translation>Liter (L)</translation>
    </message>
    <message>
        <source>hectolitres (hL)</source>
        <translation>Hektoliter (hL)</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>imperiale Gallonen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>orva::app::TQRMMessage1</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orva::app::TTargetDlg</name>
    <message>
        <source>Enter the target for the addition.</source>
        <translation>Geben Sie das Ziel der Zugabe ein.</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Weinsäurezugabe</translation>
    </message>
    <message>
        <source>Target value</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>enter target</source>
        <translation>Zielwert eingeben (mit Dezimalpunkt, z.&#xa0;B. 3.50)</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Äpfelsäurezugabe</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>L-Äpfelsäurezugabe</translation>
    </message>
    <message>
        <source>Malolactic Fermentation</source>
        <translation>Biologischer Säureabbau</translation>
    </message>
    <message>
        <source>Enter the malic acid concentration expected at the end of the malolactic fermentation.</source>
        <translation>Geben Sie die Äpfelsäurekonzentration ein, die am Ende des biologischen Säureabbaus erwartet wird.</translation>
    </message>
    <message>
        <source>Final concentration</source>
        <translation>Endkonzentration</translation>
    </message>
    <message>
        <source>enter value</source>
        <translation>Wert eingeben (mit Dezimalpunkt, z.&#xa0;B. 0.10)</translation>
    </message>
    <message>
        <source>Potassium bitartrate precipitation</source>
        <translation>Kaliumbitartrat-Ausfällung (Weinsteinstabilisierung)</translation>
    </message>
    <message>
        <source>Enter the TA or K+ concentration expected at the end of the precipitation.</source>
        <translation>Geben Sie die titrierbare Säure (TA) oder die Kaliumkonzentration (K+) ein, die am Ende der Ausfällung erwartet wird.</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Kaliumcarbonatzugabe</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Zugabe von Kaliumcarbonat-Hydrat</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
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
<context>
    <name>orva::app::TTartaricKCalcDlg</name>
    <message>
        <source>Data For Tartaric/K+ Calculation</source>
        <translation>Daten für die Schätzung von Weinsäure und Kalium (K+)</translation>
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
<context>
    <name>orva::app::TWelcomeBox</name>
    <message>
        <source>How would you like to begin?</source>
        <translation>Wie möchten Sie beginnen?</translation>
    </message>
    <message>
        <source>Open an existing wine file</source>
        <translation>Vorhandene Weindatei öffnen</translation>
    </message>
    <message>
        <source>Begin with a new wine</source>
        <translation>Mit einem neuen Wein beginnen</translation>
    </message>
</context>
<context>
    <name>orva::app::TWineDetailsDlg</name>
    <message>
        <source>Volume may have at most 6 decimals.</source>
        <translation>Das Volumen darf höchstens 6 Nachkommastellen haben.</translation>
    </message>
    <message>
        <source>Lot or vessel holds characters that are not valid text.</source>
        <translation>Los oder Gebinde enthält Zeichen, die kein gültiger Text sind.</translation>
    </message>
    <message>
        <source>Lot or vessel must be one line of at most 40 characters.</source>
        <translation>Los oder Gebinde muss eine Zeile mit höchstens 40 Zeichen sein.</translation>
    </message>
    <message>
        <source>Analysis date must be a date written YYYY-MM-DD, from 1900-01-01 to 2999-12-31, or left empty.</source>
        <translation>Das Analysedatum muss ein Datum der Form JJJJ-MM-TT zwischen 1900-01-01 und 2999-12-31 sein oder leer bleiben.</translation>
    </message>
    <message>
        <source>Notes hold characters that are not valid text.</source>
        <translation>Die Notizen enthalten Zeichen, die kein gültiger Text sind.</translation>
    </message>
    <message>
        <source>Volume must be a number above 0 and at most %1 (10 000 000 L), or left empty.</source>
        <translation>Das Volumen muss eine Zahl über 0 und höchstens %1 (10 000 000 L) sein oder leer bleiben.</translation>
    </message>
    <message>
        <source>Lot or vessel may hold at most 40 characters; it has %1.</source>
        <translation>Los oder Gebinde darf höchstens 40 Zeichen enthalten; es sind %1.</translation>
    </message>
    <message>
        <source>Notes may hold at most 2 000 characters; they have %1.</source>
        <translation>Die Notizen dürfen höchstens 2 000 Zeichen enthalten; es sind %1.</translation>
    </message>
    <message>
        <source>Wine Details</source>
        <translation>Weinangaben</translation>
    </message>
    <message>
        <source>Batch volume, above 0 and at most 10 000 000 litres</source>
        <translation>Chargenvolumen, über 0 und höchstens 10 000 000 Liter</translation>
    </message>
    <message>
        <source>Lot or vessel, up to 40 characters</source>
        <translation>Los oder Gebinde, bis zu 40 Zeichen</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>The date of the analysis, written YYYY-MM-DD</source>
        <translation>Datum der Analyse in der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Up to 2 000 characters</source>
        <translation>Bis zu 2 000 Zeichen</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>&amp;Lot or vessel:</source>
        <translation>&amp;Los oder Gebinde:</translation>
    </message>
    <message>
        <source>&amp;Analysis date:</source>
        <translation>&amp;Analysedatum:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
</context>
<context>
    <name>orva::app::ToolsMenu</name>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Choose the language and other settings of the program</source>
        <translation>Sprache und weitere Einstellungen des Programms wählen</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Settings of the program</source>
        <translation>Einstellungen des Programms</translation>
    </message>
    <message>
        <source>Preferences|Units of the cellar plan, the language and the legal profile of the findings</source>
        <translation>Einstellungen|Einheiten des Kellerplans, die Sprache und das rechtliche Profil der Befunde</translation>
    </message>
</context>
<context>
    <name>orva::app::WineChartView</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>malic</source>
        <translation>Äpfelsäure</translation>
    </message>
    <message>
        <source>tartaric</source>
        <translation>Weinsäure</translation>
    </message>
    <message>
        <source>K+</source>
        <translation>K+</translation>
    </message>
    <message>
        <source>g/L</source>
        <translation>g/L</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error in row %1</source>
        <translation>Fehler in Zeile %1</translation>
    </message>
    <message>
        <source>ORVA Professional chart</source>
        <translation>ORVA Professional Diagramm</translation>
    </message>
    <message>
        <source>Save Chart &amp;As…</source>
        <translation>Diagramm speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <translation>Das Diagramm konnte nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrder</name>
    <message>
        <source>Wine &amp;Details…</source>
        <translation>Wein&amp;angaben…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>Als PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Print Work Order</source>
        <translation>Arbeitsauftrag drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1</source>
        <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF gespeichert: %1</translation>
    </message>
    <message>
        <source>Wine Details|Batch volume, lot or vessel, analysis date and notes of the wine</source>
        <translation>Weinangaben|Chargenvolumen, Los oder Gebinde, Analysedatum und Notizen des Weins</translation>
    </message>
    <message>
        <source>Print|Print the cellar work order of the wine</source>
        <translation>Drucken|Den Kellerarbeitsauftrag des Weins drucken</translation>
    </message>
    <message>
        <source>Print Preview|Show the cellar work order as it will be printed</source>
        <translation>Druckvorschau|Den Kellerarbeitsauftrag so zeigen, wie er gedruckt wird</translation>
    </message>
    <message>
        <source>Export PDF|Save the cellar work order as a PDF file</source>
        <translation>Als PDF exportieren|Den Kellerarbeitsauftrag als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copy the report and the cellar plan to the clipboard</source>
        <translation>Kopieren|Den Bericht und den Kellerplan in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Work Order</source>
        <translation>Arbeitsauftrag</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrderPage</name>
    <message>
        <source>Cellar work order</source>
        <translation>Kellerarbeitsauftrag</translation>
    </message>
    <message>
        <source>Lot or vessel:</source>
        <translation>Los oder Gebinde:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Analysis date:</source>
        <translation>Analysedatum:</translation>
    </message>
    <message>
        <source>Print date:</source>
        <translation>Druckdatum:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Done in the cellar</source>
        <translation>Im Keller ausgeführt</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Behandlung</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Ausgeführt von</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Measured pH</source>
        <translation>pH gemessen</translation>
    </message>
    <message>
        <source>Measured TA</source>
        <translation>Titrierbare Säure gemessen</translation>
    </message>
    <message>
        <source>Cellar work order: %1</source>
        <translation>Kellerarbeitsauftrag: %1</translation>
    </message>
</context>
</TS>
