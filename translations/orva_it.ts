<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>orva::app::BCDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::Boxes</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Acidity forecasts for winemakers and wine laboratories</source>
        <translation>Previsioni di acidità per enologi e laboratori enologici</translation>
    </message>
</context>
<context>
    <name>orva::app::CalibrateDialog</name>
    <message>
        <source>Calibrate from Bench Trial</source>
        <translation>Calibra da prova di laboratorio</translation>
    </message>
    <message>
        <source>Enter the acid and dose added to a sample of the wine and the pH measured afterwards.</source>
        <translation>Inserire l&apos;acido e la dose aggiunti a un campione del vino e il pH misurato in seguito.</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acido</translation>
    </message>
    <message>
        <source>&amp;Tartaric</source>
        <translation>Acido &amp;tartarico</translation>
    </message>
    <message>
        <source>&amp;Malic</source>
        <translation>Acido &amp;malico</translation>
    </message>
    <message>
        <source>g/L, 0.01 to 10</source>
        <translation>g/L, da 0.01 a 10</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>da 1 a 5</translation>
    </message>
    <message>
        <source>&amp;Dose (g/L):</source>
        <translation>&amp;Dose (g/L):</translation>
    </message>
    <message>
        <source>Measured &amp;pH:</source>
        <translation>&amp;pH misurato:</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Calibra</translation>
    </message>
    <message>
        <source>&amp;Write to Initial Data</source>
        <translation>&amp;Scrivi nei dati iniziali</translation>
    </message>
    <message>
        <source>Dose forecast as %1 g/L (TA target %2)
</source>
        <translation>Dose prevista: %1 g/L (obiettivo acidità totale %2)
</translation>
    </message>
    <message>
        <source>Current buffer capacity:    %1   forecast pH %2
</source>
        <translation>Potere tampone attuale:   %1   pH previsto %2
</translation>
    </message>
    <message>
        <source>Calibrated buffer capacity: %1   forecast pH %2   residual %3

</source>
        <translation>Potere tampone calibrato: %1   pH previsto %2   residuo %3

</translation>
    </message>
    <message>
        <source>Write the calibrated buffer capacity %1 into the initial data of this wine? Every treatment is forecast again.</source>
        <translation>Scrivere il potere tampone calibrato %1 nei dati iniziali di questo vino? Ogni trattamento viene previsto di nuovo.</translation>
    </message>
</context>
<context>
    <name>orva::app::Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nuovo|Crea un nuovo file</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Apri|Apre un file</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close|Close active window</source>
        <translation>Chiudi|Chiude la finestra attiva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva c&amp;on nome...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Salva con nome|Salva il file corrente con un altro nome</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Salva|Salva il file corrente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Esci|Chiude il programma</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>Affianca &amp;orizzontalmente</translation>
    </message>
    <message>
        <source>Tile Horizontally</source>
        <translation>Affianca orizzontalmente</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Affianca &amp;verticalmente</translation>
    </message>
    <message>
        <source>Tile Vertically</source>
        <translation>Affianca verticalmente</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Aggiunta di acido tartarico</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Aggiunta di acido malico</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>Aggiunta di acido L-malico</translation>
    </message>
    <message>
        <source>Malolactic &amp;Ferment</source>
        <translation>&amp;Fermentazione malolattica</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitate</source>
        <translation>&amp;Precipitare il bitartrato di potassio</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Aggiunta di carbonato di potassio</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Aggiunta di carbonato di potassio idrato</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Set Default &amp;Values</source>
        <translation>Imposta &amp;valori predefiniti</translation>
    </message>
    <message>
        <source>Buffer Capacity &amp;Regression</source>
        <translation>&amp;Regressione del potere tampone</translation>
    </message>
    <message>
        <source>Set Buffer Capacity &amp;Constants</source>
        <translation>Imposta &amp;costanti del potere tampone</translation>
    </message>
    <message>
        <source>BC/TA</source>
        <translation>Potere tampone/TA</translation>
    </message>
    <message>
        <source>Tartaric/K+</source>
        <translation>Acido tartarico/K+</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni su ORVA...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Informazioni|Mostra le informazioni sul programma, il numero di versione e il copyright</translation>
    </message>
</context>
<context>
    <name>orva::app::CoreText</name>
    <message>
        <source>Alcohol</source>
        <translation>Alcol</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Acido tartarico</translation>
    </message>
    <message>
        <source>Tartaric Acid</source>
        <translation>Acido tartarico</translation>
    </message>
    <message>
        <source>Malic Acid</source>
        <translation>Acido malico</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Forza ionica</translation>
    </message>
    <message>
        <source>% v/v</source>
        <translation>% vol</translation>
    </message>
    <message>
        <source>Wine Name field is blank; please enter a name for this wine.</source>
        <translation>Il campo Nome del vino è vuoto; inserire un nome per questo vino.</translation>
    </message>
    <message>
        <source>Alcohol is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;alcol è fuori intervallo. Inserire un valore compreso tra 0 e 20.</translation>
    </message>
    <message>
        <source>Tartaric is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acido tartarico è fuori intervallo. Inserire un valore compreso tra 0 e 20.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 300.</source>
        <translation>La forza ionica è fuori intervallo. Inserire un valore compreso tra 0 e 300.</translation>
    </message>
    <message>
        <source>pH is out of Range. Please enter a value between 1 and 5.</source>
        <translation>Il pH è fuori intervallo. Inserire un valore compreso tra 1 e 5.</translation>
    </message>
    <message>
        <source>TA is out of Range. Please enter a value between 1 and 20.</source>
        <translation>L&apos;acidità totale (TA) è fuori intervallo. Inserire un valore compreso tra 1 e 20.</translation>
    </message>
    <message>
        <source>Malic is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acido malico è fuori intervallo. Inserire un valore compreso tra 0 e 20.</translation>
    </message>
    <message>
        <source>K+ is out of Range. Please enter a value between 0 and 10.</source>
        <translation>Il potassio (K+) è fuori intervallo. Inserire un valore compreso tra 0 e 10.</translation>
    </message>
    <message>
        <source>Buf Cpy is out of Range. Please enter a value between 10 and 200.</source>
        <translation>Il potere tampone è fuori intervallo. Inserire un valore compreso tra 10 e 200.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 500.</source>
        <translation>La forza ionica è fuori intervallo. Inserire un valore compreso tra 0 e 500.</translation>
    </message>
    <message>
        <source>Tartaric Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acido tartarico è fuori intervallo. Inserire un valore compreso tra 0 e 20.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acido malico è fuori intervallo. Inserire un valore compreso tra 0 e 20.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 10.</source>
        <translation>L&apos;acido malico è fuori intervallo. Inserire un valore compreso tra 0 e 10.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 200.</source>
        <translation>La forza ionica è fuori intervallo. Inserire un valore compreso tra 0 e 200.</translation>
    </message>
    <message>
        <source>Calculation Results</source>
        <translation>Risultati del calcolo</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and 14.</source>
        <translation>Inserire un valore compreso tra 1 e 14.</translation>
    </message>
    <message>
        <source>Please enter a value between 0 and 10.</source>
        <translation>Inserire un valore compreso tra 0 e 10.</translation>
    </message>
    <message>
        <source>Please enter a value greater than 0 and less than 15.</source>
        <translation>Inserire un valore maggiore di 0 e minore di 15.</translation>
    </message>
    <message>
        <source>This wine has reached the maximum number of treatments already. Another can not be added.</source>
        <translation>Questo vino ha già raggiunto il numero massimo di trattamenti. Non è possibile aggiungerne altri.</translation>
    </message>
    <message>
        <source>The ending concentration can&apos;t be greater than the starting. Please reenter.</source>
        <translation>La concentrazione finale non può essere maggiore di quella iniziale. Reinserire il valore.</translation>
    </message>
    <message>
        <source>The ending pH can&apos;t be less than the starting. Please reenter.</source>
        <translation>Il pH finale non può essere minore di quello iniziale. Reinserire il valore.</translation>
    </message>
    <message>
        <source>The ending TA can&apos;t be greater than the starting. Please reenter.</source>
        <translation>L&apos;acidità totale finale non può essere maggiore di quella iniziale. Reinserire il valore.</translation>
    </message>
    <message>
        <source>There are no treatments to delete.</source>
        <translation>Non ci sono trattamenti da eliminare.</translation>
    </message>
    <message>
        <source>The number of data points must be between 4 and 8.</source>
        <translation>Il numero di punti di misura deve essere compreso tra 4 e 8.</translation>
    </message>
    <message>
        <source>The volume of the wine sample is not a number. Please correct the buffer capacity constants.</source>
        <translation>Il volume del campione di vino non è un numero. Correggere le costanti del potere tampone.</translation>
    </message>
    <message>
        <source>The volume of water is not a number. Please correct the buffer capacity constants.</source>
        <translation>Il volume d&apos;acqua non è un numero. Correggere le costanti del potere tampone.</translation>
    </message>
    <message>
        <source>The molarity of the titrant is not a number. Please correct the buffer capacity constants.</source>
        <translation>La molarità del titolante non è un numero. Correggere le costanti del potere tampone.</translation>
    </message>
    <message>
        <source>the volume of the wine sample is 0.</source>
        <translation>il volume del campione di vino è 0.</translation>
    </message>
    <message>
        <source>all pH values are equal.</source>
        <translation>tutti i valori di pH sono uguali.</translation>
    </message>
    <message>
        <source>all buret readings are equal.</source>
        <translation>tutte le letture della buretta sono uguali.</translation>
    </message>
    <message>
        <source>the molarity of the titrant is 0.</source>
        <translation>la molarità del titolante è 0.</translation>
    </message>
    <message>
        <source>the volumes of wine, water and titrant add up to 0.</source>
        <translation>la somma dei volumi di vino, acqua e titolante è 0.</translation>
    </message>
    <message>
        <source>these numbers do not define a line.</source>
        <translation>questi numeri non definiscono una retta.</translation>
    </message>
    <message>
        <source>The buffer capacity cannot be calculated: %1</source>
        <translation>Il potere tampone non può essere calcolato: %1</translation>
    </message>
    <message>
        <source>pH %1 is not a number.</source>
        <translation>Il pH %1 non è un numero.</translation>
    </message>
    <message>
        <source>Buret reading %1 is not a number.</source>
        <translation>La lettura della buretta %1 non è un numero.</translation>
    </message>
    <message>
        <source>There is no treatment number %1; there are only %2 treatments. Please reenter.</source>
        <translation>Non esiste il trattamento numero %1; ci sono solo %2 trattamenti. Reinserire il valore.</translation>
    </message>
    <message>
        <source>Type numbers with a point as the decimal separator, for example 3.50.</source>
        <translation>Inserire i numeri con il punto come separatore decimale, ad&#xa0;es. 3.50 (non 3,50).</translation>
    </message>
</context>
<context>
    <name>orva::app::DesktopCommands</name>
    <message>
        <source>&amp;Recent Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last change of the wine</source>
        <translation>Annulla l&apos;ultima modifica del vino</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Do again the change last undone</source>
        <translation>Ripeti l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Edit Treatment</source>
        <translation>Modifica del trattamento</translation>
    </message>
    <message>
        <source>Delete Treatment</source>
        <translation>Eliminazione del trattamento</translation>
    </message>
    <message>
        <source>Initial Data</source>
        <translation>Dati iniziali</translation>
    </message>
</context>
<context>
    <name>orva::app::ExploreFlows</name>
    <message>
        <source>Target from Explorer</source>
        <translation>Obiettivo dalla esplorazione</translation>
    </message>
    <message>
        <source>Calibrated Buffer Capacity</source>
        <translation>Potere tampone calibrato</translation>
    </message>
</context>
<context>
    <name>orva::app::ExplorerDialog</name>
    <message>
        <source>added</source>
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>pH after #</source>
        <translation>pH dopo #</translation>
    </message>
    <message>
        <source>pH after last</source>
        <translation>pH dopo l&apos;ultimo</translation>
    </message>
    <message>
        <source>TA after #</source>
        <translation>AT dopo #</translation>
    </message>
    <message>
        <source>TA after last</source>
        <translation>AT dopo l&apos;ultimo</translation>
    </message>
    <message>
        <source>Explore – %1</source>
        <translation>Esplora – %1</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Treatment:</source>
        <translation>&amp;Trattamento:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Obiettivo:</translation>
    </message>
    <message>
        <source>target</source>
        <translation>obiettivo</translation>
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
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore.</source>
        <translation>Questo vino non ha trattamenti da esplorare.</translation>
    </message>
    <message>
        <source>%1, target %2 %3</source>
        <translation>%1, obiettivo %2 %3</translation>
    </message>
    <message>
        <source>Please enter a number in every field of the range.</source>
        <translation>Inserire un numero in ogni campo dell&apos;intervallo.</translation>
    </message>
    <message>
        <source>Forecasting %1 targets…</source>
        <translation>Previsione di %1 obiettivi…</translation>
    </message>
    <message>
        <source>%1 of %2 targets forecast</source>
        <translation>%1 di %2 obiettivi previsti</translation>
    </message>
    <message>
        <source>, %1 refused by the treatment&apos;s checks (grey marks)</source>
        <translation>, %1 rifiutati dai controlli del trattamento (segni grigi)</translation>
    </message>
    <message>
        <source>; stopped after %1</source>
        <translation>; fermato dopo %1</translation>
    </message>
    <message>
        <source>. Click a point to make it the target.</source>
        <translation>. Fare clic su un punto per renderlo l&apos;obiettivo.</translation>
    </message>
    <message>
        <source>Make %1 %2 the target of treatment %3 (%4 g/l added)?</source>
        <translation>Rendere %1 %2 l&apos;obiettivo del trattamento %3 (%4 g/l aggiunti)?</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsPage</name>
    <message>
        <source>The acidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>Il limite di acidificazione deve essere un numero da 0 a 10 g/L come acido tartarico, oppure vuoto per nessun limite.</translation>
    </message>
    <message>
        <source>The deacidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>Il limite di disacidificazione deve essere un numero da 0 a 10 g/L come acido tartarico, oppure vuoto per nessun limite.</translation>
    </message>
    <message>
        <source>The minimum TA must be a number from 0 to 15 g/L as tartaric acid, or empty for no minimum.</source>
        <translation>L&apos;acidità totale minima deve essere un numero da 0 a 15 g/L come acido tartarico, oppure vuoto per nessun minimo.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>EU, wine</source>
        <translation>UE, vino</translation>
    </message>
    <message>
        <source>EU, grapes and must</source>
        <translation>UE, uve e mosto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Limits, as g/L of tartaric acid</source>
        <translation>Limiti, come g/L di acido tartarico</translation>
    </message>
    <message>
        <source>Acidification and deacidification of one wine &amp;exclude each other</source>
        <translation>Acidificazione e disacidificazione di un vino si &amp;escludono</translation>
    </message>
    <message>
        <source>&amp;Acidification up to:</source>
        <translation>&amp;Acidificazione fino a:</translation>
    </message>
    <message>
        <source>&amp;Deacidification up to:</source>
        <translation>&amp;Disacidificazione fino a:</translation>
    </message>
    <message>
        <source>&amp;Minimum TA:</source>
        <translation>Acidità totale &amp;minima:</translation>
    </message>
    <message>
        <source>The limits are a reminder, not legal advice: check the rules of your wine zone.</source>
        <translation>I limiti sono un promemoria, non una consulenza legale: verificare le regole della propria zona viticola.</translation>
    </message>
    <message>
        <source>Legal &amp;profile:</source>
        <translation>&amp;Profilo normativo:</translation>
    </message>
    <message>
        <source>Your own limits, for example those of your country or wine zone. Leave a limit empty for none.</source>
        <translation>I propri limiti, per esempio quelli del proprio paese o della propria zona viticola. Lasciare vuoto un limite per non averne.</translation>
    </message>
    <message>
        <source>Source: Regulation (EU) No 1308/2013, Annex VIII, Part I, Section C.</source>
        <translation>Fonte: regolamento (UE) n. 1308/2013, allegato VIII, parte I, sezione C.</translation>
    </message>
    <message>
        <source>Acidification up to 2.5 g/L and deacidification up to 1 g/L, both as tartaric acid, not both on one wine; a total acidity of at least 3.5 g/L as tartaric acid.</source>
        <translation>Acidificazione fino a 2.5 g/L e disacidificazione fino a 1 g/L, entrambe come acido tartarico, non entrambe sullo stesso vino; un&apos;acidità totale di almeno 3.5 g/L come acido tartarico.</translation>
    </message>
    <message>
        <source>Acidification of grapes and must up to 1.5 g/L as tartaric acid, not together with deacidification.</source>
        <translation>Acidificazione di uve e mosto fino a 1.5 g/L come acido tartarico, non insieme alla disacidificazione.</translation>
    </message>
    <message>
        <source>No legal limits are checked (the default): the rules differ by country and wine zone.</source>
        <translation>Nessun limite normativo viene verificato (predefinito): le regole variano per paese e zona viticola.</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStatus</name>
    <message>
        <source>No findings</source>
        <translation>Nessun rilievo</translation>
    </message>
    <message>
        <source>Findings of %1</source>
        <translation>Rilievi di %1</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStrip</name>
    <message>
        <source>1 error</source>
        <translation>1 errore</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errori</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avvisi</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>1 finding: %1</source>
        <translation>1 rilievo: %1</translation>
    </message>
    <message>
        <source>%1 findings: %2</source>
        <translation>%1 rilievi: %2</translation>
    </message>
</context>
<context>
    <name>orva::app::ImportAnalyses</name>
    <message>
        <source>Import Analyses</source>
        <translation>Importa analisi</translation>
    </message>
    <message>
        <source>Laboratory analyses (*.csv);;All files (*)</source>
        <translation>Analisi di laboratorio (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The file %1 holds no header line naming its columns.</source>
        <translation>Il file %1 non contiene una riga di intestazione che ne nomini le colonne.</translation>
    </message>
    <message>
        <source>&amp;Import Analyses…</source>
        <translation>I&amp;mporta analisi…</translation>
    </message>
    <message>
        <source>Open the wines of a laboratory&apos;s CSV file as new wines</source>
        <translation>Apre i vini del file CSV di un laboratorio come nuovi vini</translation>
    </message>
</context>
<context>
    <name>orva::app::LanguagePage</name>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The language changes at the next start of ORVA. Numbers are always written with a point as the decimal separator, for example 3.50.</source>
        <translation>La lingua cambia al prossimo avvio di ORVA. I numeri si scrivono sempre con il punto come separatore decimale, ad&#xa0;es. 3.50.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
</context>
<context>
    <name>orva::app::MainMenu</name>
    <message>
        <source>&amp;Wine</source>
        <translation>&amp;Vino</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandi relativi ai file</translation>
    </message>
    <message>
        <source>&amp;Treatments</source>
        <translation>&amp;Trattamenti</translation>
    </message>
    <message>
        <source>Treatments to apply</source>
        <translation>Trattamenti da applicare</translation>
    </message>
    <message>
        <source>Malolactic &amp;Fermentation</source>
        <translation>&amp;Fermentazione malolattica</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitation</source>
        <translation>&amp;Precipitazione del bitartrato di potassio</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate</source>
        <translation>Carbonato di potassio idrato</translation>
    </message>
    <message>
        <source>&amp;Calculations</source>
        <translation>&amp;Calcoli</translation>
    </message>
    <message>
        <source>BC Calc</source>
        <translation>Stima del potere tampone</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Comandi relativi alle finestre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra degli strumenti</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanView</name>
    <message>
        <source>The file holds unknown data after the wine record, which was ignored.</source>
        <translation>Il file contiene dati sconosciuti dopo il record del vino, che sono stati ignorati.</translation>
    </message>
    <message>
        <source>The wine details after the record are cut short and were ignored.</source>
        <translation>I dettagli del vino dopo il record sono troncati e sono stati ignorati.</translation>
    </message>
    <message>
        <source>The wine details after the record are damaged and were ignored.</source>
        <translation>I dettagli del vino dopo il record sono danneggiati e sono stati ignorati.</translation>
    </message>
    <message>
        <source>The wine details after the record could not be read.</source>
        <translation>Non è stato possibile leggere i dettagli del vino dopo il record.</translation>
    </message>
    <message>
        <source>The file holds unknown data after the wine details, which was ignored; saving leaves it out.</source>
        <translation>Il file contiene dati sconosciuti dopo i dettagli del vino, che sono stati ignorati; il salvataggio li tralascia.</translation>
    </message>
    <message>
        <source>The wine itself opened intact; saving writes the details anew.</source>
        <translation>Il vino in sé è stato aperto intatto; il salvataggio riscrive i dettagli.</translation>
    </message>
    <message>
        <source>The wine details were written by a later version of the program (block version %1) and were ignored.</source>
        <translation>I dettagli del vino sono stati scritti da una versione più recente del programma (versione del blocco %1) e sono stati ignorati.</translation>
    </message>
    <message>
        <source>Wine Details…</source>
        <translation>Dettagli del vino…</translation>
    </message>
    <message>
        <source>Set the batch volume, lot or vessel, analysis date and notes of this wine</source>
        <translation>Imposta il volume della partita, il lotto o la vasca, la data di analisi e le note di questo vino</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanViews</name>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Grafico</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Shows or hides the chart of the forecast below the report</source>
        <translation>Mostra o nasconde il grafico della previsione sotto il rapporto</translation>
    </message>
    <message>
        <source>E&amp;xplore…</source>
        <translation>Esp&amp;lora…</translation>
    </message>
    <message>
        <source>Forecasts the wine over a range of targets of one treatment</source>
        <translation>Prevede il vino su un intervallo di obiettivi di un trattamento</translation>
    </message>
    <message>
        <source>Calibrate from &amp;Bench Trial…</source>
        <translation>&amp;Calibra da prova di laboratorio…</translation>
    </message>
    <message>
        <source>Finds the buffer capacity that explains the pH measured after a bench trial</source>
        <translation>Determina il potere tampone che spiega il pH misurato dopo una prova di laboratorio</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore. Add one first.</source>
        <translation>Questo vino non ha alcun trattamento da esplorare. Aggiungerne prima uno.</translation>
    </message>
</context>
<context>
    <name>orva::app::QtPrompter</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>orva::app::RecentFiles</name>
    <message>
        <source>The file %1 can no longer be found. It has been removed from the list of recent files.</source>
        <translation>Il file %1 non è più reperibile. È stato rimosso dall&apos;elenco dei file recenti.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
</context>
<context>
    <name>orva::app::RecoveryKeeper</name>
    <message numerus="yes">
        <source>Restore %n unsaved wines?</source>
        <translation>
            <numerusform>Ripristinare %n vino non salvato?</numerusform>
            <numerusform>Ripristinare %n vini non salvati?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orva::app::SharedMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Undo, redo and copy</source>
        <translation>Annulla, ripeti e copia</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>V&amp;isualizza</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Cosa mostra la finestra</translation>
    </message>
</context>
<context>
    <name>orva::app::ShellRules</name>
    <message>
        <source>ORVA files (*.orv)</source>
        <translation>File ORVA (*.orv)</translation>
    </message>
</context>
<context>
    <name>orva::app::TAboutBox</name>
    <message>
        <source>About QRM ORVA</source>
        <translation>Informazioni su QRM ORVA</translation>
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
        <translation>Valori usati nel calcolo del potere tampone</translation>
    </message>
    <message>
        <source>Volume of Wine Sample</source>
        <translation>Volume del campione di vino</translation>
    </message>
    <message>
        <source>Volume of Water</source>
        <translation>Volume d&apos;acqua</translation>
    </message>
    <message>
        <source>Molarity of Titrant</source>
        <translation>Molarità del titolante</translation>
    </message>
    <message>
        <source>Not a number of 0 or more</source>
        <translation>Non è un numero pari o superiore a 0</translation>
    </message>
    <message>
        <source>Not a number above 0</source>
        <translation>Non è un numero superiore a 0</translation>
    </message>
    <message>
        <source>The titration is worked out with this value; OK still stores the text as typed.</source>
        <translation>La titolazione viene calcolata con questo valore; OK memorizza comunque il testo come digitato.</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCTACalcDlg</name>
    <message>
        <source>Data For BC/TA Calculation</source>
        <translation>Dati per la stima del potere tampone (BC/TA)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCTitrationDlg</name>
    <message>
        <source>Enter Buffer Capacity Titration Data</source>
        <translation>Inserire i dati di titolazione del potere tampone</translation>
    </message>
    <message>
        <source>enter the number of data points</source>
        <translation>scegliere il numero di punti di misura</translation>
    </message>
    <message>
        <source>enter pH values</source>
        <translation>inserire i valori di pH (con il punto decimale, ad&#xa0;es. 3.20)</translation>
    </message>
    <message>
        <source>Buret</source>
        <translation>Buretta</translation>
    </message>
    <message>
        <source>enter buret readings</source>
        <translation>inserire le letture della buretta (con il punto decimale, ad&#xa0;es. 12.5)</translation>
    </message>
</context>
<context>
    <name>orva::app::TDefaultDataDlg</name>
    <message>
        <source>Edit Default Values</source>
        <translation>Modifica valori predefiniti</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::TEditTreatmentDlg</name>
    <message>
        <source>Edit Treatment</source>
        <translation>Modifica trattamento</translation>
    </message>
    <message>
        <source>Select the number of the treatment to be edited.</source>
        <translation>Selezionare il numero del trattamento da modificare.</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Trattamento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::TImportAnalysesDlg</name>
    <message>
        <source>Import Analyses</source>
        <translation>Importa analisi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Values marked * were estimated</source>
        <translation>I valori contrassegnati con * sono stati stimati</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Estimate missing tartaric acid, potassium and buffer capacity</source>
        <translation>&amp;Stima acido tartarico, potassio e potere tampone mancanti</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Seleziona &amp;nessuno</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes or has more than %2 fields.</source>
        <translation>La riga è più lunga di %1 byte o ha più di %2 campi.</translation>
    </message>
    <message>
        <source>A double quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>Un doppio apice si trova in un campo non racchiuso tra apici, oppure del testo segue un apice di chiusura.</translation>
    </message>
    <message>
        <source>The row ends before this column.</source>
        <translation>La riga termina prima di questa colonna.</translation>
    </message>
    <message>
        <source>The row has %1 fields, the header %2.</source>
        <translation>La riga ha %1 campi, l&apos;intestazione %2.</translation>
    </message>
    <message>
        <source>No value. Tick the box above to have it estimated.</source>
        <translation>Nessun valore. Spuntare la casella sopra per farlo stimare.</translation>
    </message>
    <message>
        <source>It cannot be estimated: %1</source>
        <translation>Non può essere stimato: %1</translation>
    </message>
    <message>
        <source>%1: the header names no column %2.</source>
        <translation>%1: l&apos;intestazione non nomina alcuna colonna %2.</translation>
    </message>
    <message>
        <source>%1 holds no header line.</source>
        <translation>%1 non contiene una riga di intestazione.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wine(s) can be opened</source>
        <translation>
            <numerusform>%1: %n vino può essere aperto</numerusform>
            <numerusform>%1: %n vini possono essere aperti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n row(s) refused.</source>
        <translation>
            <numerusform>, %n riga rifiutata.</numerusform>
            <numerusform>, %n righe rifiutate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns ignored: %1.</source>
        <translation>Colonne ignorate: %1.</translation>
    </message>
    <message>
        <source>Only the first 10000 rows were read.</source>
        <translation>Sono state lette solo le prime 10000 righe.</translation>
    </message>
    <message>
        <source>No row was refused.</source>
        <translation>Nessuna riga è stata rifiutata.</translation>
    </message>
    <message>
        <source>Rows that cannot be opened:</source>
        <translation>Righe che non possono essere aperte:</translation>
    </message>
</context>
<context>
    <name>orva::app::TInitialDataDlg</name>
    <message>
        <source>Initial Data</source>
        <translation>Dati iniziali</translation>
    </message>
    <message>
        <source>Enter the initial data for this wine.</source>
        <translation>Inserire i dati iniziali di questo vino.</translation>
    </message>
    <message>
        <source>Wine Name</source>
        <translation>Nome del vino</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcol</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Acido tartarico</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Forza ionica</translation>
    </message>
    <message>
        <source>Malic</source>
        <translation>Acido malico</translation>
    </message>
    <message>
        <source>Buf Cpy</source>
        <translation>Pot. tampone</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::TMDIChild</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>A wine with that file name is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Un vino con questo nome di file è aperto in un&apos;altra finestra. Scegliere un altro nome di file o chiudere quella finestra. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Esiste già un file con questo nome. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>I/O Error type %1 - The file did not get saved.</source>
        <translation>Errore di I/O %1 - Il file non è stato salvato.</translation>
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
        <translation>treatment: trattamento e quantità aggiunta, g/L
target: obiettivo del trattamento
pH: pH
TA: acidità totale, g/L come acido tartarico
malic: acido malico, g/L
tartaric: acido tartarico, g/L
K+: potassio, g/L
BC: potere tampone, mM per unità di pH</translation>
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
        <translation>Si è verificato l&apos;errore di I/O %1 durante il caricamento del file di ambiente ORVA.DAT. ORVA deve chiudersi.</translation>
    </message>
    <message>
        <source>I/O Error type %1saving environment file ORVA.DAT.</source>
        <translation>Errore di I/O %1 durante il salvataggio del file di ambiente ORVA.DAT.</translation>
    </message>
    <message>
        <source>Unsaved Wine %1</source>
        <translation>Vino non salvato %1</translation>
    </message>
    <message>
        <source>Open a wine file</source>
        <translation>Apri un file di vino</translation>
    </message>
    <message>
        <source>A file with that name is already open. It must be closed or saved under another name before opening again.  %1</source>
        <translation>Un file con questo nome è già aperto. Deve essere chiuso o salvato con un altro nome prima di essere riaperto.  %1</translation>
    </message>
    <message>
        <source>Can not locate file.</source>
        <translation>Impossibile trovare il file.</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while reading file.</source>
        <translation>Si è verificato l&apos;errore di I/O %1 durante la lettura del file.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>That file is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Questo file è aperto in un&apos;altra finestra. Scegliere un altro nome di file o chiudere quella finestra. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Esiste già un file con questo nome. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while saving the wine file. Your data was not saved!</source>
        <translation>Si è verificato l&apos;errore di I/O %1 durante il salvataggio del file di vino. I dati non sono stati salvati!</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>Save %1 before closing?</source>
        <translation>Salvare %1 prima di chiudere?</translation>
    </message>
</context>
<context>
    <name>orva::app::TPreferencesDlg</name>
    <message>
        <source>&amp;Rates in:</source>
        <translation>&amp;Dosi in:</translation>
    </message>
    <message>
        <source>&amp;Masses in:</source>
        <translation>&amp;Masse in:</translation>
    </message>
    <message>
        <source>&amp;Default volume unit:</source>
        <translation>&amp;Unità di volume predefinita:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>automatic (g below 1 kg, kg from there)</source>
        <translation>automatico (g sotto 1 kg, kg da lì in poi)</translation>
    </message>
    <message>
        <source>litres (L)</source>
        <translation>litri (L)</translation>
    </message>
    <message>
        <source>hectolitres (hL)</source>
        <translation>ettolitri (hL)</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>galloni USA</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galloni imperiali</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Rilievi</translation>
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
        <translation>Inserire l&apos;obiettivo dell&apos;aggiunta.</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Aggiunta di acido tartarico</translation>
    </message>
    <message>
        <source>Target value</source>
        <translation>Valore obiettivo</translation>
    </message>
    <message>
        <source>enter target</source>
        <translation>inserire l&apos;obiettivo (con il punto decimale, ad&#xa0;es. 3.50)</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Aggiunta di acido malico</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>Aggiunta di acido L-malico</translation>
    </message>
    <message>
        <source>Malolactic Fermentation</source>
        <translation>Fermentazione malolattica</translation>
    </message>
    <message>
        <source>Enter the malic acid concentration expected at the end of the malolactic fermentation.</source>
        <translation>Inserire la concentrazione di acido malico prevista alla fine della fermentazione malolattica.</translation>
    </message>
    <message>
        <source>Final concentration</source>
        <translation>Concentrazione finale</translation>
    </message>
    <message>
        <source>enter value</source>
        <translation>inserire il valore (con il punto decimale, ad&#xa0;es. 0.10)</translation>
    </message>
    <message>
        <source>Potassium bitartrate precipitation</source>
        <translation>Precipitazione del bitartrato di potassio (stabilizzazione tartarica)</translation>
    </message>
    <message>
        <source>Enter the TA or K+ concentration expected at the end of the precipitation.</source>
        <translation>Inserire l&apos;acidità totale (TA) o la concentrazione di potassio (K+) prevista alla fine della precipitazione.</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Aggiunta di carbonato di potassio</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Aggiunta di carbonato di potassio idrato</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::TTartaricKCalcDlg</name>
    <message>
        <source>Data For Tartaric/K+ Calculation</source>
        <translation>Dati per la stima di acido tartarico e potassio (K+)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>orva::app::TWelcomeBox</name>
    <message>
        <source>How would you like to begin?</source>
        <translation>Come si desidera iniziare?</translation>
    </message>
    <message>
        <source>Open an existing wine file</source>
        <translation>Apri un file di vino esistente</translation>
    </message>
    <message>
        <source>Begin with a new wine</source>
        <translation>Inizia con un nuovo vino</translation>
    </message>
</context>
<context>
    <name>orva::app::TWineDetailsDlg</name>
    <message>
        <source>Volume may have at most 6 decimals.</source>
        <translation>Il volume può avere al massimo 6 decimali.</translation>
    </message>
    <message>
        <source>Lot or vessel holds characters that are not valid text.</source>
        <translation>Lotto o vasca contiene caratteri che non sono testo valido.</translation>
    </message>
    <message>
        <source>Lot or vessel must be one line of at most 40 characters.</source>
        <translation>Lotto o vasca deve essere una riga di al massimo 40 caratteri.</translation>
    </message>
    <message>
        <source>Analysis date must be a date written YYYY-MM-DD, from 1900-01-01 to 2999-12-31, or left empty.</source>
        <translation>La data di analisi deve essere una data scritta AAAA-MM-GG, dal 1900-01-01 al 2999-12-31, oppure restare vuota.</translation>
    </message>
    <message>
        <source>Notes hold characters that are not valid text.</source>
        <translation>Le note contengono caratteri che non sono testo valido.</translation>
    </message>
    <message>
        <source>Volume must be a number above 0 and at most %1 (10 000 000 L), or left empty.</source>
        <translation>Il volume deve essere un numero maggiore di 0 e al massimo %1 (10 000 000 L), oppure restare vuoto.</translation>
    </message>
    <message>
        <source>Lot or vessel may hold at most 40 characters; it has %1.</source>
        <translation>Lotto o vasca può contenere al massimo 40 caratteri; ne ha %1.</translation>
    </message>
    <message>
        <source>Notes may hold at most 2 000 characters; they have %1.</source>
        <translation>Le note possono contenere al massimo 2 000 caratteri; ne hanno %1.</translation>
    </message>
    <message>
        <source>Wine Details</source>
        <translation>Dettagli del vino</translation>
    </message>
    <message>
        <source>Batch volume, above 0 and at most 10 000 000 litres</source>
        <translation>Volume della partita, maggiore di 0 e al massimo 10 000 000 litri</translation>
    </message>
    <message>
        <source>Lot or vessel, up to 40 characters</source>
        <translation>Lotto o vasca, fino a 40 caratteri</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>The date of the analysis, written YYYY-MM-DD</source>
        <translation>Data dell&apos;analisi, scritta AAAA-MM-GG</translation>
    </message>
    <message>
        <source>Up to 2 000 characters</source>
        <translation>Fino a 2 000 caratteri</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>&amp;Lot or vessel:</source>
        <translation>&amp;Lotto o vasca:</translation>
    </message>
    <message>
        <source>&amp;Analysis date:</source>
        <translation>&amp;Data di analisi:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Note:</translation>
    </message>
</context>
<context>
    <name>orva::app::ToolsMenu</name>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Choose the language and other settings of the program</source>
        <translation>Scegliere la lingua e le altre impostazioni del programma</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>St&amp;rumenti</translation>
    </message>
    <message>
        <source>Settings of the program</source>
        <translation>Impostazioni del programma</translation>
    </message>
    <message>
        <source>Preferences|Units of the cellar plan, the language and the legal profile of the findings</source>
        <translation>Preferenze|Unità del piano di cantina, lingua e profilo normativo dei rilievi</translation>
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
        <translation>AT</translation>
    </message>
    <message>
        <source>malic</source>
        <translation>acido malico</translation>
    </message>
    <message>
        <source>tartaric</source>
        <translation>acido tartarico</translation>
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
        <translation>errori</translation>
    </message>
    <message>
        <source>Error in row %1</source>
        <translation>Errore nella riga %1</translation>
    </message>
    <message>
        <source>ORVA Professional chart</source>
        <translation>Grafico ORVA Professional</translation>
    </message>
    <message>
        <source>Save Chart &amp;As…</source>
        <translation>Salva grafico &amp;come…</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Salva grafico come</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Immagine PNG (*.png);;Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <translation>Impossibile salvare il grafico in %1.</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrder</name>
    <message>
        <source>Wine &amp;Details…</source>
        <translation>&amp;Dettagli del vino…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Ante&amp;prima di stampa…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>Esporta &amp;in PDF…</translation>
    </message>
    <message>
        <source>Print Work Order</source>
        <translation>Stampa l&apos;ordine di lavoro</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1</source>
        <translation>Impossibile scrivere il PDF in %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF salvato: %1</translation>
    </message>
    <message>
        <source>Wine Details|Batch volume, lot or vessel, analysis date and notes of the wine</source>
        <translation>Dettagli del vino|Volume della partita, lotto o vasca, data di analisi e note del vino</translation>
    </message>
    <message>
        <source>Print|Print the cellar work order of the wine</source>
        <translation>Stampa|Stampa l&apos;ordine di lavoro di cantina del vino</translation>
    </message>
    <message>
        <source>Print Preview|Show the cellar work order as it will be printed</source>
        <translation>Anteprima di stampa|Mostra l&apos;ordine di lavoro di cantina come verrà stampato</translation>
    </message>
    <message>
        <source>Export PDF|Save the cellar work order as a PDF file</source>
        <translation>Esporta in PDF|Salva l&apos;ordine di lavoro di cantina come file PDF</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy|Copy the report and the cellar plan to the clipboard</source>
        <translation>Copia|Copia il rapporto e il piano di cantina negli appunti</translation>
    </message>
    <message>
        <source>Work Order</source>
        <translation>Ordine di lavoro</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrderPage</name>
    <message>
        <source>Cellar work order</source>
        <translation>Ordine di lavoro di cantina</translation>
    </message>
    <message>
        <source>Lot or vessel:</source>
        <translation>Lotto o vasca:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Analysis date:</source>
        <translation>Data di analisi:</translation>
    </message>
    <message>
        <source>Print date:</source>
        <translation>Data di stampa:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Done in the cellar</source>
        <translation>Eseguito in cantina</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Trattamento</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Eseguito da</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Measured pH</source>
        <translation>pH misurato</translation>
    </message>
    <message>
        <source>Measured TA</source>
        <translation>Acidità totale misurata</translation>
    </message>
    <message>
        <source>Cellar work order: %1</source>
        <translation>Ordine di lavoro di cantina: %1</translation>
    </message>
</context>
</TS>
