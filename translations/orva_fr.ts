<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>orva::app::BCDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Prévisions d&apos;acidité pour les vinificateurs et les laboratoires œnologiques</translation>
    </message>
</context>
<context>
    <name>orva::app::CalibrateDialog</name>
    <message>
        <source>Calibrate from Bench Trial</source>
        <translation>Étalonner d&apos;après un essai en laboratoire</translation>
    </message>
    <message>
        <source>Enter the acid and dose added to a sample of the wine and the pH measured afterwards.</source>
        <translation>Saisissez l&apos;acide et la dose ajoutés à un échantillon du vin ainsi que le pH mesuré ensuite.</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acide</translation>
    </message>
    <message>
        <source>&amp;Tartaric</source>
        <translation>Acide &amp;tartrique</translation>
    </message>
    <message>
        <source>&amp;Malic</source>
        <translation>Acide &amp;malique</translation>
    </message>
    <message>
        <source>g/L, 0.01 to 10</source>
        <translation>g/L, 0.01 à 10</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 à 5</translation>
    </message>
    <message>
        <source>&amp;Dose (g/L):</source>
        <translation>&amp;Dose (g/L) :</translation>
    </message>
    <message>
        <source>Measured &amp;pH:</source>
        <translation>&amp;pH mesuré :</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Étalonner</translation>
    </message>
    <message>
        <source>&amp;Write to Initial Data</source>
        <translation>&amp;Reporter dans les données initiales</translation>
    </message>
    <message>
        <source>Dose forecast as %1 g/L (TA target %2)
</source>
        <translation>Dose prévue : %1 g/L (acidité totale visée %2)
</translation>
    </message>
    <message>
        <source>Current buffer capacity:    %1   forecast pH %2
</source>
        <translation>Pouvoir tampon actuel :   %1   pH prévu %2
</translation>
    </message>
    <message>
        <source>Calibrated buffer capacity: %1   forecast pH %2   residual %3

</source>
        <translation>Pouvoir tampon étalonné : %1   pH prévu %2   résidu %3

</translation>
    </message>
    <message>
        <source>Write the calibrated buffer capacity %1 into the initial data of this wine? Every treatment is forecast again.</source>
        <translation>Reporter le pouvoir tampon étalonné %1 dans les données initiales de ce vin ? Chaque traitement est de nouveau prévu.</translation>
    </message>
</context>
<context>
    <name>orva::app::Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nouveau|Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Ouvrir|Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close|Close active window</source>
        <translation>Fermer|Fermer la fenêtre active</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Enregistrer sous|Enregistrer le fichier actuel sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Enregistrer|Enregistrer le fichier actuel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Quitter|Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>Mosaïque &amp;horizontale</translation>
    </message>
    <message>
        <source>Tile Horizontally</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaïque &amp;verticale</translation>
    </message>
    <message>
        <source>Tile Vertically</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Ajout d&apos;acide tartrique</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Ajout d&apos;acide malique</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>Ajout d&apos;acide L-malique</translation>
    </message>
    <message>
        <source>Malolactic &amp;Ferment</source>
        <translation>&amp;Fermentation malolactique</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitate</source>
        <translation>&amp;Précipiter le bitartrate de potassium</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Ajout de carbonate de potassium</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Ajout de carbonate de potassium hydraté</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Set Default &amp;Values</source>
        <translation>&amp;Valeurs par défaut</translation>
    </message>
    <message>
        <source>Buffer Capacity &amp;Regression</source>
        <translation>&amp;Régression du pouvoir tampon</translation>
    </message>
    <message>
        <source>Set Buffer Capacity &amp;Constants</source>
        <translation>&amp;Constantes du pouvoir tampon</translation>
    </message>
    <message>
        <source>BC/TA</source>
        <translation>Pouvoir tampon/TA</translation>
    </message>
    <message>
        <source>Tartaric/K+</source>
        <translation>Acide tartrique/K+</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos d&apos;ORVA...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>À propos|Affiche les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
</context>
<context>
    <name>orva::app::CoreText</name>
    <message>
        <source>Alcohol</source>
        <translation>Alcool</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Acide tartrique</translation>
    </message>
    <message>
        <source>Tartaric Acid</source>
        <translation>Acide tartrique</translation>
    </message>
    <message>
        <source>Malic Acid</source>
        <translation>Acide malique</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Force ionique</translation>
    </message>
    <message>
        <source>% v/v</source>
        <translation>% vol.</translation>
    </message>
    <message>
        <source>Wine Name field is blank; please enter a name for this wine.</source>
        <translation>Le champ Nom du vin est vide ; veuillez saisir un nom pour ce vin.</translation>
    </message>
    <message>
        <source>Alcohol is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;alcool est hors limites. Veuillez saisir une valeur entre 0 et 20.</translation>
    </message>
    <message>
        <source>Tartaric is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acide tartrique est hors limites. Veuillez saisir une valeur entre 0 et 20.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 300.</source>
        <translation>La force ionique est hors limites. Veuillez saisir une valeur entre 0 et 300.</translation>
    </message>
    <message>
        <source>pH is out of Range. Please enter a value between 1 and 5.</source>
        <translation>Le pH est hors limites. Veuillez saisir une valeur entre 1 et 5.</translation>
    </message>
    <message>
        <source>TA is out of Range. Please enter a value between 1 and 20.</source>
        <translation>L&apos;acidité totale (TA) est hors limites. Veuillez saisir une valeur entre 1 et 20.</translation>
    </message>
    <message>
        <source>Malic is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acide malique est hors limites. Veuillez saisir une valeur entre 0 et 20.</translation>
    </message>
    <message>
        <source>K+ is out of Range. Please enter a value between 0 and 10.</source>
        <translation>Le potassium (K+) est hors limites. Veuillez saisir une valeur entre 0 et 10.</translation>
    </message>
    <message>
        <source>Buf Cpy is out of Range. Please enter a value between 10 and 200.</source>
        <translation>Le pouvoir tampon est hors limites. Veuillez saisir une valeur entre 10 et 200.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 500.</source>
        <translation>La force ionique est hors limites. Veuillez saisir une valeur entre 0 et 500.</translation>
    </message>
    <message>
        <source>Tartaric Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acide tartrique est hors limites. Veuillez saisir une valeur entre 0 et 20.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>L&apos;acide malique est hors limites. Veuillez saisir une valeur entre 0 et 20.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 10.</source>
        <translation>L&apos;acide malique est hors limites. Veuillez saisir une valeur entre 0 et 10.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 200.</source>
        <translation>La force ionique est hors limites. Veuillez saisir une valeur entre 0 et 200.</translation>
    </message>
    <message>
        <source>Calculation Results</source>
        <translation>Résultats du calcul</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and 14.</source>
        <translation>Veuillez saisir une valeur entre 1 et 14.</translation>
    </message>
    <message>
        <source>Please enter a value between 0 and 10.</source>
        <translation>Veuillez saisir une valeur entre 0 et 10.</translation>
    </message>
    <message>
        <source>Please enter a value greater than 0 and less than 15.</source>
        <translation>Veuillez saisir une valeur supérieure à 0 et inférieure à 15.</translation>
    </message>
    <message>
        <source>This wine has reached the maximum number of treatments already. Another can not be added.</source>
        <translation>Ce vin a déjà atteint le nombre maximal de traitements. Il est impossible d&apos;en ajouter un autre.</translation>
    </message>
    <message>
        <source>The ending concentration can&apos;t be greater than the starting. Please reenter.</source>
        <translation>La concentration finale ne peut pas être supérieure à la concentration initiale. Veuillez la saisir à nouveau.</translation>
    </message>
    <message>
        <source>The ending pH can&apos;t be less than the starting. Please reenter.</source>
        <translation>Le pH final ne peut pas être inférieur au pH initial. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>The ending TA can&apos;t be greater than the starting. Please reenter.</source>
        <translation>L&apos;acidité totale finale ne peut pas être supérieure à l&apos;acidité totale initiale. Veuillez la saisir à nouveau.</translation>
    </message>
    <message>
        <source>There are no treatments to delete.</source>
        <translation>Il n&apos;y a aucun traitement à supprimer.</translation>
    </message>
    <message>
        <source>The number of data points must be between 4 and 8.</source>
        <translation>Le nombre de points de mesure doit être compris entre 4 et 8.</translation>
    </message>
    <message>
        <source>The volume of the wine sample is not a number. Please correct the buffer capacity constants.</source>
        <translation>Le volume de l&apos;échantillon de vin n&apos;est pas un nombre. Veuillez corriger les constantes du pouvoir tampon.</translation>
    </message>
    <message>
        <source>The volume of water is not a number. Please correct the buffer capacity constants.</source>
        <translation>Le volume d&apos;eau n&apos;est pas un nombre. Veuillez corriger les constantes du pouvoir tampon.</translation>
    </message>
    <message>
        <source>The molarity of the titrant is not a number. Please correct the buffer capacity constants.</source>
        <translation>La molarité de la solution titrante n&apos;est pas un nombre. Veuillez corriger les constantes du pouvoir tampon.</translation>
    </message>
    <message>
        <source>the volume of the wine sample is 0.</source>
        <translation>le volume de l&apos;échantillon de vin est 0.</translation>
    </message>
    <message>
        <source>all pH values are equal.</source>
        <translation>toutes les valeurs de pH sont égales.</translation>
    </message>
    <message>
        <source>all buret readings are equal.</source>
        <translation>toutes les lectures de la burette sont égales.</translation>
    </message>
    <message>
        <source>the molarity of the titrant is 0.</source>
        <translation>la molarité de la solution titrante est 0.</translation>
    </message>
    <message>
        <source>the volumes of wine, water and titrant add up to 0.</source>
        <translation>la somme des volumes de vin, d&apos;eau et de solution titrante est 0.</translation>
    </message>
    <message>
        <source>these numbers do not define a line.</source>
        <translation>ces nombres ne définissent pas une droite.</translation>
    </message>
    <message>
        <source>The buffer capacity cannot be calculated: %1</source>
        <translation>Le pouvoir tampon ne peut pas être calculé : %1</translation>
    </message>
    <message>
        <source>pH %1 is not a number.</source>
        <translation>Le pH %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Buret reading %1 is not a number.</source>
        <translation>La lecture de burette %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>There is no treatment number %1; there are only %2 treatments. Please reenter.</source>
        <translation>Il n&apos;y a pas de traitement numéro %1 ; il n&apos;y a que %2 traitements. Veuillez recommencer.</translation>
    </message>
    <message>
        <source>Type numbers with a point as the decimal separator, for example 3.50.</source>
        <translation>Saisissez les nombres avec un point comme séparateur décimal, p.&#xa0;ex. 3.50 (et non 3,50).</translation>
    </message>
</context>
<context>
    <name>orva::app::DesktopCommands</name>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change of the wine</source>
        <translation>Annuler la dernière modification du vin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Do again the change last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Edit Treatment</source>
        <translation>Modification du traitement</translation>
    </message>
    <message>
        <source>Delete Treatment</source>
        <translation>Suppression du traitement</translation>
    </message>
    <message>
        <source>Initial Data</source>
        <translation>Données initiales</translation>
    </message>
</context>
<context>
    <name>orva::app::ExploreFlows</name>
    <message>
        <source>Target from Explorer</source>
        <translation>Cible issue de l&apos;explorateur</translation>
    </message>
    <message>
        <source>Calibrated Buffer Capacity</source>
        <translation>Pouvoir tampon étalonné</translation>
    </message>
</context>
<context>
    <name>orva::app::ExplorerDialog</name>
    <message>
        <source>added</source>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>pH after #</source>
        <translation>pH après #</translation>
    </message>
    <message>
        <source>pH after last</source>
        <translation>pH après la dernière</translation>
    </message>
    <message>
        <source>TA after #</source>
        <translation>AT après #</translation>
    </message>
    <message>
        <source>TA after last</source>
        <translation>AT après la dernière</translation>
    </message>
    <message>
        <source>Explore – %1</source>
        <translation>Explorer – %1</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Treatment:</source>
        <translation>&amp;Traitement :</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>&amp;jusqu&apos;à</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cible</translation>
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
        <translation>refusé</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore.</source>
        <translation>Ce vin n&apos;a aucun traitement à explorer.</translation>
    </message>
    <message>
        <source>%1, target %2 %3</source>
        <translation>%1, cible %2 %3</translation>
    </message>
    <message>
        <source>Please enter a number in every field of the range.</source>
        <translation>Veuillez saisir un nombre dans chaque champ de la plage.</translation>
    </message>
    <message>
        <source>Forecasting %1 targets…</source>
        <translation>Prévision de %1 cibles…</translation>
    </message>
    <message>
        <source>%1 of %2 targets forecast</source>
        <translation>%1 cibles sur %2 prévues</translation>
    </message>
    <message>
        <source>, %1 refused by the treatment&apos;s checks (grey marks)</source>
        <translation>, %1 refusées par les contrôles du traitement (marques grises)</translation>
    </message>
    <message>
        <source>; stopped after %1</source>
        <translation>; arrêté après %1</translation>
    </message>
    <message>
        <source>. Click a point to make it the target.</source>
        <translation>. Cliquez sur un point pour en faire la cible.</translation>
    </message>
    <message>
        <source>Make %1 %2 the target of treatment %3 (%4 g/l added)?</source>
        <translation>Faire de %1 %2 la cible du traitement %3 (%4 g/l ajoutés) ?</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsPage</name>
    <message>
        <source>The acidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>La limite d&apos;acidification doit être un nombre de 0 à 10 g/L en acide tartrique, ou vide pour aucune limite.</translation>
    </message>
    <message>
        <source>The deacidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>La limite de désacidification doit être un nombre de 0 à 10 g/L en acide tartrique, ou vide pour aucune limite.</translation>
    </message>
    <message>
        <source>The minimum TA must be a number from 0 to 15 g/L as tartaric acid, or empty for no minimum.</source>
        <translation>L&apos;acidité totale minimale doit être un nombre de 0 à 15 g/L en acide tartrique, ou vide pour aucun minimum.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>EU, wine</source>
        <translation>UE, vin</translation>
    </message>
    <message>
        <source>EU, grapes and must</source>
        <translation>UE, raisins et moût</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Limits, as g/L of tartaric acid</source>
        <translation>Limites, en g/L d&apos;acide tartrique</translation>
    </message>
    <message>
        <source>Acidification and deacidification of one wine &amp;exclude each other</source>
        <translation>Acidification et désacidification d&apos;un même vin s&apos;&amp;excluent</translation>
    </message>
    <message>
        <source>&amp;Acidification up to:</source>
        <translation>&amp;Acidification jusqu&apos;à :</translation>
    </message>
    <message>
        <source>&amp;Deacidification up to:</source>
        <translation>&amp;Désacidification jusqu&apos;à :</translation>
    </message>
    <message>
        <source>&amp;Minimum TA:</source>
        <translation>Acidité totale &amp;minimale :</translation>
    </message>
    <message>
        <source>The limits are a reminder, not legal advice: check the rules of your wine zone.</source>
        <translation>Les limites sont un rappel, pas un conseil juridique : vérifiez les règles de votre zone viticole.</translation>
    </message>
    <message>
        <source>Legal &amp;profile:</source>
        <translation>&amp;Profil réglementaire :</translation>
    </message>
    <message>
        <source>Your own limits, for example those of your country or wine zone. Leave a limit empty for none.</source>
        <translation>Vos propres limites, par exemple celles de votre pays ou de votre zone viticole. Laissez une limite vide pour n&apos;en fixer aucune.</translation>
    </message>
    <message>
        <source>Source: Regulation (EU) No 1308/2013, Annex VIII, Part I, Section C.</source>
        <translation>Source : règlement (UE) n° 1308/2013, annexe VIII, partie I, section C.</translation>
    </message>
    <message>
        <source>Acidification up to 2.5 g/L and deacidification up to 1 g/L, both as tartaric acid, not both on one wine; a total acidity of at least 3.5 g/L as tartaric acid.</source>
        <translation>Acidification jusqu&apos;à 2.5 g/L et désacidification jusqu&apos;à 1 g/L, toutes deux en acide tartrique, pas les deux sur un même vin ; une acidité totale d&apos;au moins 3.5 g/L en acide tartrique.</translation>
    </message>
    <message>
        <source>Acidification of grapes and must up to 1.5 g/L as tartaric acid, not together with deacidification.</source>
        <translation>Acidification des raisins et du moût jusqu&apos;à 1.5 g/L en acide tartrique, pas avec une désacidification.</translation>
    </message>
    <message>
        <source>No legal limits are checked (the default): the rules differ by country and wine zone.</source>
        <translation>Aucune limite réglementaire n&apos;est vérifiée (par défaut) : les règles diffèrent selon le pays et la zone viticole.</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStatus</name>
    <message>
        <source>No findings</source>
        <translation>Aucune constatation</translation>
    </message>
    <message>
        <source>Findings of %1</source>
        <translation>Constatations de %1</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStrip</name>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 remarque</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>1 finding: %1</source>
        <translation>1 constatation : %1</translation>
    </message>
    <message>
        <source>%1 findings: %2</source>
        <translation>%1 constatations : %2</translation>
    </message>
</context>
<context>
    <name>orva::app::ImportAnalyses</name>
    <message>
        <source>Import Analyses</source>
        <translation>Importer des analyses</translation>
    </message>
    <message>
        <source>Laboratory analyses (*.csv);;All files (*)</source>
        <translation>Analyses de laboratoire (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file %1 holds no header line naming its columns.</source>
        <translation>Le fichier %1 ne contient aucune ligne d&apos;en-tête nommant ses colonnes.</translation>
    </message>
    <message>
        <source>&amp;Import Analyses…</source>
        <translation>I&amp;mporter des analyses…</translation>
    </message>
    <message>
        <source>Open the wines of a laboratory&apos;s CSV file as new wines</source>
        <translation>Ouvrir les vins du fichier CSV d&apos;un laboratoire comme nouveaux vins</translation>
    </message>
</context>
<context>
    <name>orva::app::LanguagePage</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes at the next start of ORVA. Numbers are always written with a point as the decimal separator, for example 3.50.</source>
        <translation>La langue change au prochain démarrage d&apos;ORVA. Les nombres s&apos;écrivent toujours avec un point comme séparateur décimal, p.&#xa0;ex. 3.50.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>orva::app::MainMenu</name>
    <message>
        <source>&amp;Wine</source>
        <translation>&amp;Vin</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes relatives aux fichiers</translation>
    </message>
    <message>
        <source>&amp;Treatments</source>
        <translation>&amp;Traitements</translation>
    </message>
    <message>
        <source>Treatments to apply</source>
        <translation>Traitements à appliquer</translation>
    </message>
    <message>
        <source>Malolactic &amp;Fermentation</source>
        <translation>&amp;Fermentation malolactique</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitation</source>
        <translation>&amp;Précipitation du bitartrate de potassium</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate</source>
        <translation>Carbonate de potassium hydraté</translation>
    </message>
    <message>
        <source>&amp;Calculations</source>
        <translation>&amp;Calculs</translation>
    </message>
    <message>
        <source>BC Calc</source>
        <translation>Estimer le pouvoir tampon</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Commandes relatives aux fenêtres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanView</name>
    <message>
        <source>The file holds unknown data after the wine record, which was ignored.</source>
        <translation>Le fichier contient des données inconnues après l&apos;enregistrement du vin ; elles ont été ignorées.</translation>
    </message>
    <message>
        <source>The wine details after the record are cut short and were ignored.</source>
        <translation>Les détails du vin après l&apos;enregistrement sont tronqués et ont été ignorés.</translation>
    </message>
    <message>
        <source>The wine details after the record are damaged and were ignored.</source>
        <translation>Les détails du vin après l&apos;enregistrement sont endommagés et ont été ignorés.</translation>
    </message>
    <message>
        <source>The wine details after the record could not be read.</source>
        <translation>Les détails du vin après l&apos;enregistrement n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The file holds unknown data after the wine details, which was ignored; saving leaves it out.</source>
        <translation>Le fichier contient des données inconnues après les détails du vin ; elles ont été ignorées et l&apos;enregistrement les omet.</translation>
    </message>
    <message>
        <source>The wine itself opened intact; saving writes the details anew.</source>
        <translation>Le vin lui-même s&apos;est ouvert intact ; l&apos;enregistrement réécrit les détails.</translation>
    </message>
    <message>
        <source>The wine details were written by a later version of the program (block version %1) and were ignored.</source>
        <translation>Les détails du vin ont été écrits par une version plus récente du programme (version de bloc %1) et ont été ignorés.</translation>
    </message>
    <message>
        <source>Wine Details…</source>
        <translation>Détails du vin…</translation>
    </message>
    <message>
        <source>Set the batch volume, lot or vessel, analysis date and notes of this wine</source>
        <translation>Définir le volume du lot, le lot ou la cuve, la date d&apos;analyse et les notes de ce vin</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanViews</name>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Shows or hides the chart of the forecast below the report</source>
        <translation>Affiche ou masque le graphique de la prévision sous le rapport</translation>
    </message>
    <message>
        <source>E&amp;xplore…</source>
        <translation>&amp;Explorer…</translation>
    </message>
    <message>
        <source>Forecasts the wine over a range of targets of one treatment</source>
        <translation>Prévoit le vin sur une plage de cibles d&apos;un traitement</translation>
    </message>
    <message>
        <source>Calibrate from &amp;Bench Trial…</source>
        <translation>Étalonner d&apos;après un essai en &amp;laboratoire…</translation>
    </message>
    <message>
        <source>Finds the buffer capacity that explains the pH measured after a bench trial</source>
        <translation>Détermine le pouvoir tampon qui explique le pH mesuré après un essai en laboratoire</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore. Add one first.</source>
        <translation>Ce vin n&apos;a aucun traitement à explorer. Ajoutez-en d&apos;abord un.</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>orva::app::RecentFiles</name>
    <message>
        <source>The file %1 can no longer be found. It has been removed from the list of recent files.</source>
        <translation>Le fichier %1 est introuvable. Il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>orva::app::RecoveryKeeper</name>
    <message numerus="yes">
        <source>Restore %n unsaved wines?</source>
        <translation>
            <numerusform>Restaurer %n vin non enregistré ?</numerusform>
            <numerusform>Restaurer %n vins non enregistrés ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orva::app::SharedMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Undo, redo and copy</source>
        <translation>Annuler, rétablir et copier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Ce que montre la fenêtre</translation>
    </message>
</context>
<context>
    <name>orva::app::ShellRules</name>
    <message>
        <source>ORVA files (*.orv)</source>
        <translation>Fichiers ORVA (*.orv)</translation>
    </message>
</context>
<context>
    <name>orva::app::TAboutBox</name>
    <message>
        <source>About QRM ORVA</source>
        <translation>À propos de QRM ORVA</translation>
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
        <translation>Valeurs utilisées pour le calcul du pouvoir tampon</translation>
    </message>
    <message>
        <source>Volume of Wine Sample</source>
        <translation>Volume de l&apos;échantillon de vin</translation>
    </message>
    <message>
        <source>Volume of Water</source>
        <translation>Volume d&apos;eau</translation>
    </message>
    <message>
        <source>Molarity of Titrant</source>
        <translation>Molarité de la solution titrante</translation>
    </message>
    <message>
        <source>Not a number of 0 or more</source>
        <translation>Pas un nombre supérieur ou égal à 0</translation>
    </message>
    <message>
        <source>Not a number above 0</source>
        <translation>Pas un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>The titration is worked out with this value; OK still stores the text as typed.</source>
        <translation>Le titrage est calculé avec cette valeur ; OK enregistre tout de même le texte tel que saisi.</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCTACalcDlg</name>
    <message>
        <source>Data For BC/TA Calculation</source>
        <translation>Données pour l&apos;estimation du pouvoir tampon (BC/TA)</translation>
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
<context>
    <name>orva::app::TBCTitrationDlg</name>
    <message>
        <source>Enter Buffer Capacity Titration Data</source>
        <translation>Saisir les données de titrage du pouvoir tampon</translation>
    </message>
    <message>
        <source>enter the number of data points</source>
        <translation>choisir le nombre de points de mesure</translation>
    </message>
    <message>
        <source>enter pH values</source>
        <translation>saisir les valeurs de pH (avec un point décimal, p.&#xa0;ex. 3.20)</translation>
    </message>
    <message>
        <source>Buret</source>
        <translation>Burette</translation>
    </message>
    <message>
        <source>enter buret readings</source>
        <translation>saisir les lectures de la burette (avec un point décimal, p.&#xa0;ex. 12.5)</translation>
    </message>
</context>
<context>
    <name>orva::app::TDefaultDataDlg</name>
    <message>
        <source>Edit Default Values</source>
        <translation>Modifier les valeurs par défaut</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficher</translation>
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
<context>
    <name>orva::app::TEditTreatmentDlg</name>
    <message>
        <source>Edit Treatment</source>
        <translation>Modifier un traitement</translation>
    </message>
    <message>
        <source>Select the number of the treatment to be edited.</source>
        <translation>Choisissez le numéro du traitement à modifier.</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Traitement</translation>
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
<context>
    <name>orva::app::TImportAnalysesDlg</name>
    <message>
        <source>Import Analyses</source>
        <translation>Importer des analyses</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Values marked * were estimated</source>
        <translation>Les valeurs marquées * ont été estimées</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>&amp;Estimate missing tartaric acid, potassium and buffer capacity</source>
        <translation>&amp;Estimer l&apos;acide tartrique, le potassium et le pouvoir tampon manquants</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Ne &amp;rien sélectionner</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes or has more than %2 fields.</source>
        <translation>La ligne dépasse %1 octets ou compte plus de %2 champs.</translation>
    </message>
    <message>
        <source>A double quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>Un guillemet double figure dans un champ non entre guillemets, ou du texte suit un guillemet fermant.</translation>
    </message>
    <message>
        <source>The row ends before this column.</source>
        <translation>La ligne se termine avant cette colonne.</translation>
    </message>
    <message>
        <source>The row has %1 fields, the header %2.</source>
        <translation>La ligne compte %1 champs, l&apos;en-tête %2.</translation>
    </message>
    <message>
        <source>No value. Tick the box above to have it estimated.</source>
        <translation>Aucune valeur. Cochez la case ci-dessus pour la faire estimer.</translation>
    </message>
    <message>
        <source>It cannot be estimated: %1</source>
        <translation>Elle ne peut pas être estimée : %1</translation>
    </message>
    <message>
        <source>%1: the header names no column %2.</source>
        <translation>%1 : l&apos;en-tête ne nomme aucune colonne %2.</translation>
    </message>
    <message>
        <source>%1 holds no header line.</source>
        <translation>%1 ne contient aucune ligne d&apos;en-tête.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wine(s) can be opened</source>
        <translation>
            <numerusform>%1 : %n vin peut être ouvert</numerusform>
            <numerusform>%1 : %n vins peuvent être ouverts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n row(s) refused.</source>
        <translation>
            <numerusform>, %n ligne refusée.</numerusform>
            <numerusform>, %n lignes refusées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns ignored: %1.</source>
        <translation>Colonnes ignorées : %1.</translation>
    </message>
    <message>
        <source>Only the first 10000 rows were read.</source>
        <translation>Seules les 10000 premières lignes ont été lues.</translation>
    </message>
    <message>
        <source>No row was refused.</source>
        <translation>Aucune ligne n&apos;a été refusée.</translation>
    </message>
    <message>
        <source>Rows that cannot be opened:</source>
        <translation>Lignes impossibles à ouvrir :</translation>
    </message>
</context>
<context>
    <name>orva::app::TInitialDataDlg</name>
    <message>
        <source>Initial Data</source>
        <translation>Données initiales</translation>
    </message>
    <message>
        <source>Enter the initial data for this wine.</source>
        <translation>Saisissez les données initiales de ce vin.</translation>
    </message>
    <message>
        <source>Wine Name</source>
        <translation>Nom du vin</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcool</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Acide tartrique</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Force ionique</translation>
    </message>
    <message>
        <source>Malic</source>
        <translation>Acide malique</translation>
    </message>
    <message>
        <source>Buf Cpy</source>
        <translation>Pouv. tampon</translation>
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
<context>
    <name>orva::app::TMDIChild</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>A wine with that file name is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Un vin portant ce nom de fichier est ouvert dans une autre fenêtre. Veuillez choisir un autre nom de fichier ou fermer cette fenêtre. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Un fichier portant ce nom existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>I/O Error type %1 - The file did not get saved.</source>
        <translation>Erreur d&apos;E/S %1 – Le fichier n&apos;a pas été enregistré.</translation>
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
        <translation>treatment : traitement et quantité ajoutée, g/L
target : cible du traitement
pH : pH
TA : acidité totale, g/L en acide tartrique
malic : acide malique, g/L
tartaric : acide tartrique, g/L
K+ : potassium, g/L
BC : pouvoir tampon, mM par unité de pH</translation>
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
        <translation>L&apos;erreur d&apos;E/S %1 s&apos;est produite lors du chargement du fichier d&apos;environnement ORVA.DAT. ORVA doit se fermer.</translation>
    </message>
    <message>
        <source>I/O Error type %1saving environment file ORVA.DAT.</source>
        <translation>Erreur d&apos;E/S %1 lors de l&apos;enregistrement du fichier d&apos;environnement ORVA.DAT.</translation>
    </message>
    <message>
        <source>Unsaved Wine %1</source>
        <translation>Vin non enregistré %1</translation>
    </message>
    <message>
        <source>Open a wine file</source>
        <translation>Ouvrir un fichier de vin</translation>
    </message>
    <message>
        <source>A file with that name is already open. It must be closed or saved under another name before opening again.  %1</source>
        <translation>Un fichier portant ce nom est déjà ouvert. Il doit être fermé ou enregistré sous un autre nom avant d&apos;être rouvert.  %1</translation>
    </message>
    <message>
        <source>Can not locate file.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while reading file.</source>
        <translation>L&apos;erreur d&apos;E/S %1 s&apos;est produite lors de la lecture du fichier.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>That file is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Ce fichier est ouvert dans une autre fenêtre. Veuillez choisir un autre nom de fichier ou fermer cette fenêtre. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Un fichier portant ce nom existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while saving the wine file. Your data was not saved!</source>
        <translation>L&apos;erreur d&apos;E/S %1 s&apos;est produite lors de l&apos;enregistrement du fichier de vin. Vos données n&apos;ont pas été enregistrées !</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>Save %1 before closing?</source>
        <translation>Enregistrer %1 avant de fermer ?</translation>
    </message>
</context>
<context>
    <name>orva::app::TPreferencesDlg</name>
    <message>
        <source>&amp;Rates in:</source>
        <translation>&amp;Doses en :</translation>
    </message>
    <message>
        <source>&amp;Masses in:</source>
        <translation>&amp;Masses en :</translation>
    </message>
    <message>
        <source>&amp;Default volume unit:</source>
        <translation>&amp;Unité de volume par défaut :</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>automatic (g below 1 kg, kg from there)</source>
        <translation>automatique (g sous 1 kg, kg au-delà)</translation>
    </message>
    <message>
        <source>litres (L)</source>
        <translation>litres (L)</translation>
    </message>
    <message>
        <source>hectolitres (hL)</source>
        <translation>hectolitres (hL)</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>gallons US</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>gallons impériaux</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constatations</translation>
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
        <translation>Saisissez la cible de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Ajout d&apos;acide tartrique</translation>
    </message>
    <message>
        <source>Target value</source>
        <translation>Valeur cible</translation>
    </message>
    <message>
        <source>enter target</source>
        <translation>saisir la cible (avec un point décimal, p.&#xa0;ex. 3.50)</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Ajout d&apos;acide malique</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>Ajout d&apos;acide L-malique</translation>
    </message>
    <message>
        <source>Malolactic Fermentation</source>
        <translation>Fermentation malolactique</translation>
    </message>
    <message>
        <source>Enter the malic acid concentration expected at the end of the malolactic fermentation.</source>
        <translation>Saisissez la concentration en acide malique attendue à la fin de la fermentation malolactique.</translation>
    </message>
    <message>
        <source>Final concentration</source>
        <translation>Concentration finale</translation>
    </message>
    <message>
        <source>enter value</source>
        <translation>saisir la valeur (avec un point décimal, p.&#xa0;ex. 0.10)</translation>
    </message>
    <message>
        <source>Potassium bitartrate precipitation</source>
        <translation>Précipitation du bitartrate de potassium (stabilisation tartrique)</translation>
    </message>
    <message>
        <source>Enter the TA or K+ concentration expected at the end of the precipitation.</source>
        <translation>Saisissez l&apos;acidité totale (TA) ou la concentration en potassium (K+) attendue à la fin de la précipitation.</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Ajout de carbonate de potassium</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Ajout de carbonate de potassium hydraté</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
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
<context>
    <name>orva::app::TTartaricKCalcDlg</name>
    <message>
        <source>Data For Tartaric/K+ Calculation</source>
        <translation>Données pour l&apos;estimation de l&apos;acide tartrique et du potassium (K+)</translation>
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
<context>
    <name>orva::app::TWelcomeBox</name>
    <message>
        <source>How would you like to begin?</source>
        <translation>Comment voulez-vous commencer ?</translation>
    </message>
    <message>
        <source>Open an existing wine file</source>
        <translation>Ouvrir un fichier de vin existant</translation>
    </message>
    <message>
        <source>Begin with a new wine</source>
        <translation>Commencer avec un nouveau vin</translation>
    </message>
</context>
<context>
    <name>orva::app::TWineDetailsDlg</name>
    <message>
        <source>Volume may have at most 6 decimals.</source>
        <translation>Le volume peut avoir au plus 6 décimales.</translation>
    </message>
    <message>
        <source>Lot or vessel holds characters that are not valid text.</source>
        <translation>Lot ou cuve contient des caractères qui ne sont pas du texte valide.</translation>
    </message>
    <message>
        <source>Lot or vessel must be one line of at most 40 characters.</source>
        <translation>Lot ou cuve doit tenir sur une ligne d&apos;au plus 40 caractères.</translation>
    </message>
    <message>
        <source>Analysis date must be a date written YYYY-MM-DD, from 1900-01-01 to 2999-12-31, or left empty.</source>
        <translation>La date d&apos;analyse doit être une date écrite AAAA-MM-JJ, du 1900-01-01 au 2999-12-31, ou rester vide.</translation>
    </message>
    <message>
        <source>Notes hold characters that are not valid text.</source>
        <translation>Les notes contiennent des caractères qui ne sont pas du texte valide.</translation>
    </message>
    <message>
        <source>Volume must be a number above 0 and at most %1 (10 000 000 L), or left empty.</source>
        <translation>Le volume doit être un nombre supérieur à 0 et au plus %1 (10 000 000 L), ou rester vide.</translation>
    </message>
    <message>
        <source>Lot or vessel may hold at most 40 characters; it has %1.</source>
        <translation>Lot ou cuve peut contenir au plus 40 caractères ; il en a %1.</translation>
    </message>
    <message>
        <source>Notes may hold at most 2 000 characters; they have %1.</source>
        <translation>Les notes peuvent contenir au plus 2 000 caractères ; elles en ont %1.</translation>
    </message>
    <message>
        <source>Wine Details</source>
        <translation>Détails du vin</translation>
    </message>
    <message>
        <source>Batch volume, above 0 and at most 10 000 000 litres</source>
        <translation>Volume du lot, supérieur à 0 et au plus 10 000 000 litres</translation>
    </message>
    <message>
        <source>Lot or vessel, up to 40 characters</source>
        <translation>Lot ou cuve, jusqu&apos;à 40 caractères</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>The date of the analysis, written YYYY-MM-DD</source>
        <translation>Date de l&apos;analyse, écrite AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Up to 2 000 characters</source>
        <translation>Jusqu&apos;à 2 000 caractères</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume :</translation>
    </message>
    <message>
        <source>&amp;Lot or vessel:</source>
        <translation>&amp;Lot ou cuve :</translation>
    </message>
    <message>
        <source>&amp;Analysis date:</source>
        <translation>Date d&apos;&amp;analyse :</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes :</translation>
    </message>
</context>
<context>
    <name>orva::app::ToolsMenu</name>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Choose the language and other settings of the program</source>
        <translation>Choisir la langue et les autres réglages du programme</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Settings of the program</source>
        <translation>Réglages du programme</translation>
    </message>
    <message>
        <source>Preferences|Units of the cellar plan, the language and the legal profile of the findings</source>
        <translation>Préférences|Unités du plan de cave, langue et profil réglementaire des constatations</translation>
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
        <translation>acide malique</translation>
    </message>
    <message>
        <source>tartaric</source>
        <translation>acide tartrique</translation>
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
        <translation>erreurs</translation>
    </message>
    <message>
        <source>Error in row %1</source>
        <translation>Erreur à la ligne %1</translation>
    </message>
    <message>
        <source>ORVA Professional chart</source>
        <translation>Graphique ORVA Professional</translation>
    </message>
    <message>
        <source>Save Chart &amp;As…</source>
        <translation>Enregistrer le graphique &amp;sous…</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <translation>Le graphique n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrder</name>
    <message>
        <source>Wine &amp;Details…</source>
        <translation>&amp;Détails du vin…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>E&amp;xporter en PDF…</translation>
    </message>
    <message>
        <source>Print Work Order</source>
        <translation>Imprimer la fiche de travaux</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1</source>
        <translation>Le PDF n&apos;a pas pu être écrit dans %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF enregistré : %1</translation>
    </message>
    <message>
        <source>Wine Details|Batch volume, lot or vessel, analysis date and notes of the wine</source>
        <translation>Détails du vin|Volume du lot, lot ou cuve, date d&apos;analyse et notes du vin</translation>
    </message>
    <message>
        <source>Print|Print the cellar work order of the wine</source>
        <translation>Imprimer|Imprimer la fiche de travaux de cave du vin</translation>
    </message>
    <message>
        <source>Print Preview|Show the cellar work order as it will be printed</source>
        <translation>Aperçu avant impression|Afficher la fiche de travaux de cave telle qu&apos;elle sera imprimée</translation>
    </message>
    <message>
        <source>Export PDF|Save the cellar work order as a PDF file</source>
        <translation>Exporter en PDF|Enregistrer la fiche de travaux de cave en fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy|Copy the report and the cellar plan to the clipboard</source>
        <translation>Copier|Copier le rapport et le plan de cave dans le presse-papiers</translation>
    </message>
    <message>
        <source>Work Order</source>
        <translation>Fiche de travaux</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrderPage</name>
    <message>
        <source>Cellar work order</source>
        <translation>Fiche de travaux de cave</translation>
    </message>
    <message>
        <source>Lot or vessel:</source>
        <translation>Lot ou cuve :</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Analysis date:</source>
        <translation>Date d&apos;analyse :</translation>
    </message>
    <message>
        <source>Print date:</source>
        <translation>Date d&apos;impression :</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Done in the cellar</source>
        <translation>Réalisé en cave</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Réalisé par</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Measured pH</source>
        <translation>pH mesuré</translation>
    </message>
    <message>
        <source>Measured TA</source>
        <translation>Acidité totale mesurée</translation>
    </message>
    <message>
        <source>Cellar work order: %1</source>
        <translation>Fiche de travaux de cave : %1</translation>
    </message>
</context>
</TS>
