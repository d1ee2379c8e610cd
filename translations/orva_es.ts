<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>orva::app::BCDialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::Boxes</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Acidity forecasts for winemakers and wine laboratories</source>
        <translation>Previsiones de acidez para enólogos y laboratorios enológicos</translation>
    </message>
</context>
<context>
    <name>orva::app::CalibrateDialog</name>
    <message>
        <source>Calibrate from Bench Trial</source>
        <translation>Calibrar con ensayo de laboratorio</translation>
    </message>
    <message>
        <source>Enter the acid and dose added to a sample of the wine and the pH measured afterwards.</source>
        <translation>Introduzca el ácido y la dosis añadidos a una muestra del vino y el pH medido después.</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>&amp;Tartaric</source>
        <translation>Ácido &amp;tartárico</translation>
    </message>
    <message>
        <source>&amp;Malic</source>
        <translation>Ácido &amp;málico</translation>
    </message>
    <message>
        <source>g/L, 0.01 to 10</source>
        <translation>g/L, de 0.01 a 10</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>de 1 a 5</translation>
    </message>
    <message>
        <source>&amp;Dose (g/L):</source>
        <translation>&amp;Dosis (g/L):</translation>
    </message>
    <message>
        <source>Measured &amp;pH:</source>
        <translation>&amp;pH medido:</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Calibrar</translation>
    </message>
    <message>
        <source>&amp;Write to Initial Data</source>
        <translation>&amp;Escribir en los datos iniciales</translation>
    </message>
    <message>
        <source>Dose forecast as %1 g/L (TA target %2)
</source>
        <translation>Dosis prevista: %1 g/L (objetivo de acidez total %2)
</translation>
    </message>
    <message>
        <source>Current buffer capacity:    %1   forecast pH %2
</source>
        <translation>Capacidad tampón actual:    %1   pH previsto %2
</translation>
    </message>
    <message>
        <source>Calibrated buffer capacity: %1   forecast pH %2   residual %3

</source>
        <translation>Capacidad tampón calibrada: %1   pH previsto %2   residuo %3

</translation>
    </message>
    <message>
        <source>Write the calibrated buffer capacity %1 into the initial data of this wine? Every treatment is forecast again.</source>
        <translation>¿Escribir la capacidad tampón calibrada %1 en los datos iniciales de este vino? Cada tratamiento se vuelve a prever.</translation>
    </message>
</context>
<context>
    <name>orva::app::Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nuevo|Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Abrir|Abrir un archivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close|Close active window</source>
        <translation>Cerrar|Cerrar la ventana activa</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save As|Save current file with different name</source>
        <translation>Guardar como|Guardar el archivo actual con otro nombre</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save|Save current file</source>
        <translation>Guardar|Guardar el archivo actual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Salir|Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>Mosaico &amp;horizontal</translation>
    </message>
    <message>
        <source>Tile Horizontally</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaico &amp;vertical</translation>
    </message>
    <message>
        <source>Tile Vertically</source>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Adición de ácido tartárico</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Adición de ácido málico</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>Adición de ácido L-málico</translation>
    </message>
    <message>
        <source>Malolactic &amp;Ferment</source>
        <translation>&amp;Fermentación maloláctica</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitate</source>
        <translation>&amp;Precipitar bitartrato de potasio</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Adición de carbonato de potasio</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Adición de carbonato de potasio hidratado</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Set Default &amp;Values</source>
        <translation>&amp;Valores predeterminados</translation>
    </message>
    <message>
        <source>Buffer Capacity &amp;Regression</source>
        <translation>&amp;Regresión de la capacidad tampón</translation>
    </message>
    <message>
        <source>Set Buffer Capacity &amp;Constants</source>
        <translation>&amp;Constantes de la capacidad tampón</translation>
    </message>
    <message>
        <source>BC/TA</source>
        <translation>Capacidad tampón/TA</translation>
    </message>
    <message>
        <source>Tartaric/K+</source>
        <translation>Ácido tartárico/K+</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de ORVA...</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Acerca de|Muestra la información del programa, el número de versión y el copyright</translation>
    </message>
</context>
<context>
    <name>orva::app::CoreText</name>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Ácido tartárico</translation>
    </message>
    <message>
        <source>Tartaric Acid</source>
        <translation>Ácido tartárico</translation>
    </message>
    <message>
        <source>Malic Acid</source>
        <translation>Ácido málico</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Fuerza iónica</translation>
    </message>
    <message>
        <source>% v/v</source>
        <translation>% vol</translation>
    </message>
    <message>
        <source>Wine Name field is blank; please enter a name for this wine.</source>
        <translation>El campo Nombre del vino está vacío; introduzca un nombre para este vino.</translation>
    </message>
    <message>
        <source>Alcohol is out of Range. Please enter a value between 0 and 20.</source>
        <translation>El alcohol está fuera de rango. Introduzca un valor entre 0 y 20.</translation>
    </message>
    <message>
        <source>Tartaric is out of Range. Please enter a value between 0 and 20.</source>
        <translation>El ácido tartárico está fuera de rango. Introduzca un valor entre 0 y 20.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 300.</source>
        <translation>La fuerza iónica está fuera de rango. Introduzca un valor entre 0 y 300.</translation>
    </message>
    <message>
        <source>pH is out of Range. Please enter a value between 1 and 5.</source>
        <translation>El pH está fuera de rango. Introduzca un valor entre 1 y 5.</translation>
    </message>
    <message>
        <source>TA is out of Range. Please enter a value between 1 and 20.</source>
        <translation>La acidez total (TA) está fuera de rango. Introduzca un valor entre 1 y 20.</translation>
    </message>
    <message>
        <source>Malic is out of Range. Please enter a value between 0 and 20.</source>
        <translation>El ácido málico está fuera de rango. Introduzca un valor entre 0 y 20.</translation>
    </message>
    <message>
        <source>K+ is out of Range. Please enter a value between 0 and 10.</source>
        <translation>El potasio (K+) está fuera de rango. Introduzca un valor entre 0 y 10.</translation>
    </message>
    <message>
        <source>Buf Cpy is out of Range. Please enter a value between 10 and 200.</source>
        <translation>La capacidad tampón está fuera de rango. Introduzca un valor entre 10 y 200.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 500.</source>
        <translation>La fuerza iónica está fuera de rango. Introduzca un valor entre 0 y 500.</translation>
    </message>
    <message>
        <source>Tartaric Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>El ácido tartárico está fuera de rango. Introduzca un valor entre 0 y 20.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 20.</source>
        <translation>El ácido málico está fuera de rango. Introduzca un valor entre 0 y 20.</translation>
    </message>
    <message>
        <source>Malic Acid is out of Range. Please enter a value between 0 and 10.</source>
        <translation>El ácido málico está fuera de rango. Introduzca un valor entre 0 y 10.</translation>
    </message>
    <message>
        <source>Ionic Strength is out of Range. Please enter a value between 0 and 200.</source>
        <translation>La fuerza iónica está fuera de rango. Introduzca un valor entre 0 y 200.</translation>
    </message>
    <message>
        <source>Calculation Results</source>
        <translation>Resultados del cálculo</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and 14.</source>
        <translation>Introduzca un valor entre 1 y 14.</translation>
    </message>
    <message>
        <source>Please enter a value between 0 and 10.</source>
        <translation>Introduzca un valor entre 0 y 10.</translation>
    </message>
    <message>
        <source>Please enter a value greater than 0 and less than 15.</source>
        <translation>Introduzca un valor mayor que 0 y menor que 15.</translation>
    </message>
    <message>
        <source>This wine has reached the maximum number of treatments already. Another can not be added.</source>
        <translation>Este vino ya ha alcanzado el número máximo de tratamientos. No se puede añadir otro.</translation>
    </message>
    <message>
        <source>The ending concentration can&apos;t be greater than the starting. Please reenter.</source>
        <translation>La concentración final no puede ser mayor que la inicial. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>The ending pH can&apos;t be less than the starting. Please reenter.</source>
        <translation>El pH final no puede ser menor que el inicial. Vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The ending TA can&apos;t be greater than the starting. Please reenter.</source>
        <translation>La acidez total final no puede ser mayor que la inicial. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>There are no treatments to delete.</source>
        <translation>No hay tratamientos que eliminar.</translation>
    </message>
    <message>
        <source>The number of data points must be between 4 and 8.</source>
        <translation>El número de puntos de medida debe estar entre 4 y 8.</translation>
    </message>
    <message>
        <source>The volume of the wine sample is not a number. Please correct the buffer capacity constants.</source>
        <translation>El volumen de la muestra de vino no es un número. Corrija las constantes de la capacidad tampón.</translation>
    </message>
    <message>
        <source>The volume of water is not a number. Please correct the buffer capacity constants.</source>
        <translation>El volumen de agua no es un número. Corrija las constantes de la capacidad tampón.</translation>
    </message>
    <message>
        <source>The molarity of the titrant is not a number. Please correct the buffer capacity constants.</source>
        <translation>La molaridad del valorante no es un número. Corrija las constantes de la capacidad tampón.</translation>
    </message>
    <message>
        <source>the volume of the wine sample is 0.</source>
        <translation>el volumen de la muestra de vino es 0.</translation>
    </message>
    <message>
        <source>all pH values are equal.</source>
        <translation>todos los valores de pH son iguales.</translation>
    </message>
    <message>
        <source>all buret readings are equal.</source>
        <translation>todas las lecturas de la bureta son iguales.</translation>
    </message>
    <message>
        <source>the molarity of the titrant is 0.</source>
        <translation>la molaridad del valorante es 0.</translation>
    </message>
    <message>
        <source>the volumes of wine, water and titrant add up to 0.</source>
        <translation>la suma de los volúmenes de vino, agua y valorante es 0.</translation>
    </message>
    <message>
        <source>these numbers do not define a line.</source>
        <translation>estos números no definen una recta.</translation>
    </message>
    <message>
        <source>The buffer capacity cannot be calculated: %1</source>
        <translation>La capacidad tampón no se puede calcular: %1</translation>
    </message>
    <message>
        <source>pH %1 is not a number.</source>
        <translation>El pH %1 no es un número.</translation>
    </message>
    <message>
        <source>Buret reading %1 is not a number.</source>
        <translation>La lectura de bureta %1 no es un número.</translation>
    </message>
    <message>
        <source>There is no treatment number %1; there are only %2 treatments. Please reenter.</source>
        <translation>No existe el tratamiento número %1; solo hay %2 tratamientos. Vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Type numbers with a point as the decimal separator, for example 3.50.</source>
        <translation>Escriba los números con un punto como separador decimal, p.&#xa0;ej. 3.50 (no 3,50).</translation>
    </message>
</context>
<context>
    <name>orva::app::DesktopCommands</name>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change of the wine</source>
        <translation>Deshacer el último cambio del vino</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Do again the change last undone</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Edit Treatment</source>
        <translation>Modificación del tratamiento</translation>
    </message>
    <message>
        <source>Delete Treatment</source>
        <translation>Eliminación del tratamiento</translation>
    </message>
    <message>
        <source>Initial Data</source>
        <translation>Datos iniciales</translation>
    </message>
</context>
<context>
    <name>orva::app::ExploreFlows</name>
    <message>
        <source>Target from Explorer</source>
        <translation>Objetivo desde la exploración</translation>
    </message>
    <message>
        <source>Calibrated Buffer Capacity</source>
        <translation>Capacidad tampón calibrada</translation>
    </message>
</context>
<context>
    <name>orva::app::ExplorerDialog</name>
    <message>
        <source>added</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>pH after #</source>
        <translation>pH tras #</translation>
    </message>
    <message>
        <source>pH after last</source>
        <translation>pH tras el último</translation>
    </message>
    <message>
        <source>TA after #</source>
        <translation>AT tras #</translation>
    </message>
    <message>
        <source>TA after last</source>
        <translation>AT tras el último</translation>
    </message>
    <message>
        <source>Explore – %1</source>
        <translation>Explorar – %1</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Treatment:</source>
        <translation>&amp;Tratamiento:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>De&amp;sde</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>target</source>
        <translation>objetivo</translation>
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
        <translation>rechazado</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore.</source>
        <translation>Este vino no tiene ningún tratamiento que explorar.</translation>
    </message>
    <message>
        <source>%1, target %2 %3</source>
        <translation>%1, objetivo %2 %3</translation>
    </message>
    <message>
        <source>Please enter a number in every field of the range.</source>
        <translation>Introduzca un número en cada campo del intervalo.</translation>
    </message>
    <message>
        <source>Forecasting %1 targets…</source>
        <translation>Previendo %1 objetivos…</translation>
    </message>
    <message>
        <source>%1 of %2 targets forecast</source>
        <translation>%1 de %2 objetivos previstos</translation>
    </message>
    <message>
        <source>, %1 refused by the treatment&apos;s checks (grey marks)</source>
        <translation>, %1 rechazados por las comprobaciones del tratamiento (marcas grises)</translation>
    </message>
    <message>
        <source>; stopped after %1</source>
        <translation>; detenido tras %1</translation>
    </message>
    <message>
        <source>. Click a point to make it the target.</source>
        <translation>. Haga clic en un punto para convertirlo en el objetivo.</translation>
    </message>
    <message>
        <source>Make %1 %2 the target of treatment %3 (%4 g/l added)?</source>
        <translation>¿Convertir %1 %2 en el objetivo del tratamiento %3 (%4 g/l añadidos)?</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsPage</name>
    <message>
        <source>The acidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>El límite de acidificación debe ser un número de 0 a 10 g/L como ácido tartárico, o vacío para ningún límite.</translation>
    </message>
    <message>
        <source>The deacidification limit must be a number from 0 to 10 g/L as tartaric acid, or empty for no limit.</source>
        <translation>El límite de desacidificación debe ser un número de 0 a 10 g/L como ácido tartárico, o vacío para ningún límite.</translation>
    </message>
    <message>
        <source>The minimum TA must be a number from 0 to 15 g/L as tartaric acid, or empty for no minimum.</source>
        <translation>La acidez total mínima debe ser un número de 0 a 15 g/L como ácido tartárico, o vacío para ningún mínimo.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>EU, wine</source>
        <translation>UE, vino</translation>
    </message>
    <message>
        <source>EU, grapes and must</source>
        <translation>UE, uva y mosto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Limits, as g/L of tartaric acid</source>
        <translation>Límites, como g/L de ácido tartárico</translation>
    </message>
    <message>
        <source>Acidification and deacidification of one wine &amp;exclude each other</source>
        <translation>La acidificación y la desacidificación de un vino se &amp;excluyen</translation>
    </message>
    <message>
        <source>&amp;Acidification up to:</source>
        <translation>&amp;Acidificación hasta:</translation>
    </message>
    <message>
        <source>&amp;Deacidification up to:</source>
        <translation>&amp;Desacidificación hasta:</translation>
    </message>
    <message>
        <source>&amp;Minimum TA:</source>
        <translation>Acidez total &amp;mínima:</translation>
    </message>
    <message>
        <source>The limits are a reminder, not legal advice: check the rules of your wine zone.</source>
        <translation>Los límites son un recordatorio, no asesoramiento jurídico: compruebe las normas de su zona vitícola.</translation>
    </message>
    <message>
        <source>Legal &amp;profile:</source>
        <translation>&amp;Perfil legal:</translation>
    </message>
    <message>
        <source>Your own limits, for example those of your country or wine zone. Leave a limit empty for none.</source>
        <translation>Sus propios límites, por ejemplo los de su país o zona vitícola. Deje un límite vacío para no fijar ninguno.</translation>
    </message>
    <message>
        <source>Source: Regulation (EU) No 1308/2013, Annex VIII, Part I, Section C.</source>
        <translation>Fuente: Reglamento (UE) n.º 1308/2013, anexo VIII, parte I, sección C.</translation>
    </message>
    <message>
        <source>Acidification up to 2.5 g/L and deacidification up to 1 g/L, both as tartaric acid, not both on one wine; a total acidity of at least 3.5 g/L as tartaric acid.</source>
        <translation>Acidificación hasta 2.5 g/L y desacidificación hasta 1 g/L, ambas como ácido tartárico, no las dos en un mismo vino; una acidez total de al menos 3.5 g/L como ácido tartárico.</translation>
    </message>
    <message>
        <source>Acidification of grapes and must up to 1.5 g/L as tartaric acid, not together with deacidification.</source>
        <translation>Acidificación de uva y mosto hasta 1.5 g/L como ácido tartárico, no junto con la desacidificación.</translation>
    </message>
    <message>
        <source>No legal limits are checked (the default): the rules differ by country and wine zone.</source>
        <translation>No se comprueba ningún límite legal (predeterminado): las normas varían según el país y la zona vitícola.</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStatus</name>
    <message>
        <source>No findings</source>
        <translation>Sin observaciones</translation>
    </message>
    <message>
        <source>Findings of %1</source>
        <translation>Observaciones de %1</translation>
    </message>
</context>
<context>
    <name>orva::app::FindingsStrip</name>
    <message>
        <source>1 error</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 advertencia</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 advertencias</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>1 finding: %1</source>
        <translation>1 observación: %1</translation>
    </message>
    <message>
        <source>%1 findings: %2</source>
        <translation>%1 observaciones: %2</translation>
    </message>
</context>
<context>
    <name>orva::app::ImportAnalyses</name>
    <message>
        <source>Import Analyses</source>
        <translation>Importar análisis</translation>
    </message>
    <message>
        <source>Laboratory analyses (*.csv);;All files (*)</source>
        <translation>Análisis de laboratorio (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se ha podido leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 holds no header line naming its columns.</source>
        <translation>El archivo %1 no contiene ninguna línea de cabecera que nombre sus columnas.</translation>
    </message>
    <message>
        <source>&amp;Import Analyses…</source>
        <translation>I&amp;mportar análisis…</translation>
    </message>
    <message>
        <source>Open the wines of a laboratory&apos;s CSV file as new wines</source>
        <translation>Abre los vinos del archivo CSV de un laboratorio como vinos nuevos</translation>
    </message>
</context>
<context>
    <name>orva::app::LanguagePage</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language changes at the next start of ORVA. Numbers are always written with a point as the decimal separator, for example 3.50.</source>
        <translation>El idioma cambia en el próximo inicio de ORVA. Los números se escriben siempre con un punto como separador decimal, p.&#xa0;ej. 3.50.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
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
        <translation>Comandos relacionados con archivos</translation>
    </message>
    <message>
        <source>&amp;Treatments</source>
        <translation>&amp;Tratamientos</translation>
    </message>
    <message>
        <source>Treatments to apply</source>
        <translation>Tratamientos que aplicar</translation>
    </message>
    <message>
        <source>Malolactic &amp;Fermentation</source>
        <translation>&amp;Fermentación maloláctica</translation>
    </message>
    <message>
        <source>Potassium Bitartrate &amp;Precipitation</source>
        <translation>&amp;Precipitación de bitartrato de potasio</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate</source>
        <translation>Carbonato de potasio hidratado</translation>
    </message>
    <message>
        <source>&amp;Calculations</source>
        <translation>&amp;Cálculos</translation>
    </message>
    <message>
        <source>BC Calc</source>
        <translation>Estimar la capacidad tampón</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>V&amp;entana</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Comandos relacionados con ventanas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanView</name>
    <message>
        <source>The file holds unknown data after the wine record, which was ignored.</source>
        <translation>El archivo contiene datos desconocidos después del registro del vino, que se han ignorado.</translation>
    </message>
    <message>
        <source>The wine details after the record are cut short and were ignored.</source>
        <translation>Los detalles del vino después del registro están truncados y se han ignorado.</translation>
    </message>
    <message>
        <source>The wine details after the record are damaged and were ignored.</source>
        <translation>Los detalles del vino después del registro están dañados y se han ignorado.</translation>
    </message>
    <message>
        <source>The wine details after the record could not be read.</source>
        <translation>No se han podido leer los detalles del vino después del registro.</translation>
    </message>
    <message>
        <source>The file holds unknown data after the wine details, which was ignored; saving leaves it out.</source>
        <translation>El archivo contiene datos desconocidos después de los detalles del vino, que se han ignorado; al guardar se omiten.</translation>
    </message>
    <message>
        <source>The wine itself opened intact; saving writes the details anew.</source>
        <translation>El vino en sí se ha abierto intacto; al guardar se vuelven a escribir los detalles.</translation>
    </message>
    <message>
        <source>The wine details were written by a later version of the program (block version %1) and were ignored.</source>
        <translation>Los detalles del vino fueron escritos por una versión posterior del programa (versión de bloque %1) y se han ignorado.</translation>
    </message>
    <message>
        <source>Wine Details…</source>
        <translation>Detalles del vino…</translation>
    </message>
    <message>
        <source>Set the batch volume, lot or vessel, analysis date and notes of this wine</source>
        <translation>Establecer el volumen de la partida, el lote o depósito, la fecha de análisis y las notas de este vino</translation>
    </message>
</context>
<context>
    <name>orva::app::PlanViews</name>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Shows or hides the chart of the forecast below the report</source>
        <translation>Muestra u oculta el gráfico de la previsión debajo del informe</translation>
    </message>
    <message>
        <source>E&amp;xplore…</source>
        <translation>E&amp;xplorar…</translation>
    </message>
    <message>
        <source>Forecasts the wine over a range of targets of one treatment</source>
        <translation>Prevé el vino en un intervalo de objetivos de un tratamiento</translation>
    </message>
    <message>
        <source>Calibrate from &amp;Bench Trial…</source>
        <translation>&amp;Calibrar con ensayo de laboratorio…</translation>
    </message>
    <message>
        <source>Finds the buffer capacity that explains the pH measured after a bench trial</source>
        <translation>Determina la capacidad tampón que explica el pH medido tras un ensayo de laboratorio</translation>
    </message>
    <message>
        <source>This wine has no treatment to explore. Add one first.</source>
        <translation>Este vino no tiene ningún tratamiento que explorar. Añada uno primero.</translation>
    </message>
</context>
<context>
    <name>orva::app::QtPrompter</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>orva::app::RecentFiles</name>
    <message>
        <source>The file %1 can no longer be found. It has been removed from the list of recent files.</source>
        <translation>El archivo %1 ya no se encuentra. Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>orva::app::RecoveryKeeper</name>
    <message numerus="yes">
        <source>Restore %n unsaved wines?</source>
        <translation>
            <numerusform>¿Restaurar %n vino sin guardar?</numerusform>
            <numerusform>¿Restaurar %n vinos sin guardar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orva::app::SharedMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;dición</translation>
    </message>
    <message>
        <source>Undo, redo and copy</source>
        <translation>Deshacer, rehacer y copiar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ve&amp;r</translation>
    </message>
    <message>
        <source>What the window shows</source>
        <translation>Qué muestra la ventana</translation>
    </message>
</context>
<context>
    <name>orva::app::ShellRules</name>
    <message>
        <source>ORVA files (*.orv)</source>
        <translation>Archivos ORVA (*.orv)</translation>
    </message>
</context>
<context>
    <name>orva::app::TAboutBox</name>
    <message>
        <source>About QRM ORVA</source>
        <translation>Acerca de QRM ORVA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCConstantDlg</name>
    <message>
        <source>Values Used In BC Calculation</source>
        <translation>Valores usados en el cálculo de la capacidad tampón</translation>
    </message>
    <message>
        <source>Volume of Wine Sample</source>
        <translation>Volumen de la muestra de vino</translation>
    </message>
    <message>
        <source>Volume of Water</source>
        <translation>Volumen de agua</translation>
    </message>
    <message>
        <source>Molarity of Titrant</source>
        <translation>Molaridad del valorante</translation>
    </message>
    <message>
        <source>Not a number of 0 or more</source>
        <translation>No es un número de 0 o más</translation>
    </message>
    <message>
        <source>Not a number above 0</source>
        <translation>No es un número mayor que 0</translation>
    </message>
    <message>
        <source>The titration is worked out with this value; OK still stores the text as typed.</source>
        <translation>La valoración se calcula con este valor; Aceptar guarda igualmente el texto tal como se escribió.</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCTACalcDlg</name>
    <message>
        <source>Data For BC/TA Calculation</source>
        <translation>Datos para la estimación de la capacidad tampón (BC/TA)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::TBCTitrationDlg</name>
    <message>
        <source>Enter Buffer Capacity Titration Data</source>
        <translation>Introducir los datos de valoración de la capacidad tampón</translation>
    </message>
    <message>
        <source>enter the number of data points</source>
        <translation>elija el número de puntos de medida</translation>
    </message>
    <message>
        <source>enter pH values</source>
        <translation>introduzca los valores de pH (con punto decimal, p.&#xa0;ej. 3.20)</translation>
    </message>
    <message>
        <source>Buret</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>enter buret readings</source>
        <translation>introduzca las lecturas de la bureta (con punto decimal, p.&#xa0;ej. 12.5)</translation>
    </message>
</context>
<context>
    <name>orva::app::TDefaultDataDlg</name>
    <message>
        <source>Edit Default Values</source>
        <translation>Editar valores predeterminados</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::TEditTreatmentDlg</name>
    <message>
        <source>Edit Treatment</source>
        <translation>Modificar tratamiento</translation>
    </message>
    <message>
        <source>Select the number of the treatment to be edited.</source>
        <translation>Seleccione el número del tratamiento que desea modificar.</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::TImportAnalysesDlg</name>
    <message>
        <source>Import Analyses</source>
        <translation>Importar análisis</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Values marked * were estimated</source>
        <translation>Los valores marcados con * se han estimado</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Estimate missing tartaric acid, potassium and buffer capacity</source>
        <translation>&amp;Estimar el ácido tartárico, el potasio y la capacidad tampón que falten</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Seleccionar &amp;ninguno</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The row is longer than %1 bytes or has more than %2 fields.</source>
        <translation>La fila supera los %1 bytes o tiene más de %2 campos.</translation>
    </message>
    <message>
        <source>A double quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>Hay comillas dobles dentro de un campo sin comillas, o sigue texto tras unas comillas de cierre.</translation>
    </message>
    <message>
        <source>The row ends before this column.</source>
        <translation>La fila termina antes de esta columna.</translation>
    </message>
    <message>
        <source>The row has %1 fields, the header %2.</source>
        <translation>La fila tiene %1 campos, la cabecera %2.</translation>
    </message>
    <message>
        <source>No value. Tick the box above to have it estimated.</source>
        <translation>Sin valor. Marque la casilla de arriba para que se estime.</translation>
    </message>
    <message>
        <source>It cannot be estimated: %1</source>
        <translation>No se puede estimar: %1</translation>
    </message>
    <message>
        <source>%1: the header names no column %2.</source>
        <translation>%1: la cabecera no nombra ninguna columna %2.</translation>
    </message>
    <message>
        <source>%1 holds no header line.</source>
        <translation>%1 no contiene ninguna línea de cabecera.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wine(s) can be opened</source>
        <translation>
            <numerusform>%1: se puede abrir %n vino</numerusform>
            <numerusform>%1: se pueden abrir %n vinos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n row(s) refused.</source>
        <translation>
            <numerusform>, %n fila rechazada.</numerusform>
            <numerusform>, %n filas rechazadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns ignored: %1.</source>
        <translation>Columnas ignoradas: %1.</translation>
    </message>
    <message>
        <source>Only the first 10000 rows were read.</source>
        <translation>Solo se han leído las primeras 10000 filas.</translation>
    </message>
    <message>
        <source>No row was refused.</source>
        <translation>No se ha rechazado ninguna fila.</translation>
    </message>
    <message>
        <source>Rows that cannot be opened:</source>
        <translation>Filas que no se pueden abrir:</translation>
    </message>
</context>
<context>
    <name>orva::app::TInitialDataDlg</name>
    <message>
        <source>Initial Data</source>
        <translation>Datos iniciales</translation>
    </message>
    <message>
        <source>Enter the initial data for this wine.</source>
        <translation>Introduzca los datos iniciales de este vino.</translation>
    </message>
    <message>
        <source>Wine Name</source>
        <translation>Nombre del vino</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Tartaric</source>
        <translation>Ácido tartárico</translation>
    </message>
    <message>
        <source>Ionic Strength</source>
        <translation>Fuerza iónica</translation>
    </message>
    <message>
        <source>Malic</source>
        <translation>Ácido málico</translation>
    </message>
    <message>
        <source>Buf Cpy</source>
        <translation>Cap. tampón</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::TMDIChild</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>A wine with that file name is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Un vino con ese nombre de archivo está abierto en otra ventana. Elija otro nombre de archivo o cierre esa ventana. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Ya existe un archivo con ese nombre. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>I/O Error type %1 - The file did not get saved.</source>
        <translation>Error de E/S %1 - El archivo no se ha guardado.</translation>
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
        <translation>treatment: tratamiento y cantidad añadida, g/L
target: objetivo del tratamiento
pH: pH
TA: acidez total, g/L como ácido tartárico
malic: ácido málico, g/L
tartaric: ácido tartárico, g/L
K+: potasio, g/L
BC: capacidad tampón, mM por unidad de pH</translation>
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
        <translation>Se produjo el error de E/S %1 al cargar el archivo de entorno ORVA.DAT. ORVA tiene que cerrarse.</translation>
    </message>
    <message>
        <source>I/O Error type %1saving environment file ORVA.DAT.</source>
        <translation>Error de E/S %1 al guardar el archivo de entorno ORVA.DAT.</translation>
    </message>
    <message>
        <source>Unsaved Wine %1</source>
        <translation>Vino sin guardar %1</translation>
    </message>
    <message>
        <source>Open a wine file</source>
        <translation>Abrir un archivo de vino</translation>
    </message>
    <message>
        <source>A file with that name is already open. It must be closed or saved under another name before opening again.  %1</source>
        <translation>Ya hay un archivo abierto con ese nombre. Debe cerrarse o guardarse con otro nombre antes de volver a abrirlo.  %1</translation>
    </message>
    <message>
        <source>Can not locate file.</source>
        <translation>No se encuentra el archivo.</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while reading file.</source>
        <translation>Se produjo el error de E/S %1 al leer el archivo.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>That file is open in another window. Please choose another file name or close that window. %1</source>
        <translation>Ese archivo está abierto en otra ventana. Elija otro nombre de archivo o cierre esa ventana. %1</translation>
    </message>
    <message>
        <source>A file with that name already exists. Overwrite it?</source>
        <translation>Ya existe un archivo con ese nombre. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>I/O Error type %1 occurred while saving the wine file. Your data was not saved!</source>
        <translation>Se produjo el error de E/S %1 al guardar el archivo de vino. ¡Sus datos no se han guardado!</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Save %1 before closing?</source>
        <translation>¿Guardar %1 antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>orva::app::TPreferencesDlg</name>
    <message>
        <source>&amp;Rates in:</source>
        <translation>&amp;Dosis en:</translation>
    </message>
    <message>
        <source>&amp;Masses in:</source>
        <translation>&amp;Masas en:</translation>
    </message>
    <message>
        <source>&amp;Default volume unit:</source>
        <translation>&amp;Unidad de volumen:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>automatic (g below 1 kg, kg from there)</source>
        <translation>automático (g por debajo de 1 kg, kg a partir de ahí)</translation>
    </message>
    <message>
        <source>litres (L)</source>
        <translation>litros (L)</translation>
    </message>
    <message>
        <source>hectolitres (hL)</source>
        <translation>hectolitros (hL)</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>galones estadounidenses</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galones imperiales</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Observaciones</translation>
    </message>
</context>
<context>
    <name>orva::app::TQRMMessage1</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>orva::app::TTargetDlg</name>
    <message>
        <source>Enter the target for the addition.</source>
        <translation>Introduzca el objetivo de la adición.</translation>
    </message>
    <message>
        <source>Tartaric Addition</source>
        <translation>Adición de ácido tartárico</translation>
    </message>
    <message>
        <source>Target value</source>
        <translation>Valor objetivo</translation>
    </message>
    <message>
        <source>enter target</source>
        <translation>introduzca el objetivo (con punto decimal, p.&#xa0;ej. 3.50)</translation>
    </message>
    <message>
        <source>Malic Addition</source>
        <translation>Adición de ácido málico</translation>
    </message>
    <message>
        <source>L-Malic Addition</source>
        <translation>Adición de ácido L-málico</translation>
    </message>
    <message>
        <source>Malolactic Fermentation</source>
        <translation>Fermentación maloláctica</translation>
    </message>
    <message>
        <source>Enter the malic acid concentration expected at the end of the malolactic fermentation.</source>
        <translation>Introduzca la concentración de ácido málico esperada al final de la fermentación maloláctica.</translation>
    </message>
    <message>
        <source>Final concentration</source>
        <translation>Concentración final</translation>
    </message>
    <message>
        <source>enter value</source>
        <translation>introduzca el valor (con punto decimal, p.&#xa0;ej. 0.10)</translation>
    </message>
    <message>
        <source>Potassium bitartrate precipitation</source>
        <translation>Precipitación de bitartrato de potasio (estabilización tartárica)</translation>
    </message>
    <message>
        <source>Enter the TA or K+ concentration expected at the end of the precipitation.</source>
        <translation>Introduzca la acidez total (TA) o la concentración de potasio (K+) esperada al final de la precipitación.</translation>
    </message>
    <message>
        <source>Potassium Carbonate Addition</source>
        <translation>Adición de carbonato de potasio</translation>
    </message>
    <message>
        <source>Hydrated Potassium Carbonate Addition</source>
        <translation>Adición de carbonato de potasio hidratado</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::TTartaricKCalcDlg</name>
    <message>
        <source>Data For Tartaric/K+ Calculation</source>
        <translation>Datos para la estimación de ácido tartárico y potasio (K+)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orva::app::TWelcomeBox</name>
    <message>
        <source>How would you like to begin?</source>
        <translation>¿Cómo desea empezar?</translation>
    </message>
    <message>
        <source>Open an existing wine file</source>
        <translation>Abrir un archivo de vino existente</translation>
    </message>
    <message>
        <source>Begin with a new wine</source>
        <translation>Empezar con un vino nuevo</translation>
    </message>
</context>
<context>
    <name>orva::app::TWineDetailsDlg</name>
    <message>
        <source>Volume may have at most 6 decimals.</source>
        <translation>El volumen puede tener como máximo 6 decimales.</translation>
    </message>
    <message>
        <source>Lot or vessel holds characters that are not valid text.</source>
        <translation>Lote o depósito contiene caracteres que no son texto válido.</translation>
    </message>
    <message>
        <source>Lot or vessel must be one line of at most 40 characters.</source>
        <translation>Lote o depósito debe ser una línea de 40 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Analysis date must be a date written YYYY-MM-DD, from 1900-01-01 to 2999-12-31, or left empty.</source>
        <translation>La fecha de análisis debe ser una fecha escrita AAAA-MM-DD, del 1900-01-01 al 2999-12-31, o quedar vacía.</translation>
    </message>
    <message>
        <source>Notes hold characters that are not valid text.</source>
        <translation>Las notas contienen caracteres que no son texto válido.</translation>
    </message>
    <message>
        <source>Volume must be a number above 0 and at most %1 (10 000 000 L), or left empty.</source>
        <translation>El volumen debe ser un número mayor que 0 y como máximo %1 (10 000 000 L), o quedar vacío.</translation>
    </message>
    <message>
        <source>Lot or vessel may hold at most 40 characters; it has %1.</source>
        <translation>Lote o depósito puede contener como máximo 40 caracteres; tiene %1.</translation>
    </message>
    <message>
        <source>Notes may hold at most 2 000 characters; they have %1.</source>
        <translation>Las notas pueden contener como máximo 2 000 caracteres; tienen %1.</translation>
    </message>
    <message>
        <source>Wine Details</source>
        <translation>Detalles del vino</translation>
    </message>
    <message>
        <source>Batch volume, above 0 and at most 10 000 000 litres</source>
        <translation>Volumen de la partida, mayor que 0 y como máximo 10 000 000 litros</translation>
    </message>
    <message>
        <source>Lot or vessel, up to 40 characters</source>
        <translation>Lote o depósito, hasta 40 caracteres</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>The date of the analysis, written YYYY-MM-DD</source>
        <translation>Fecha del análisis, escrita AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Up to 2 000 characters</source>
        <translation>Hasta 2 000 caracteres</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>&amp;Lot or vessel:</source>
        <translation>&amp;Lote o depósito:</translation>
    </message>
    <message>
        <source>&amp;Analysis date:</source>
        <translation>&amp;Fecha de análisis:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
</context>
<context>
    <name>orva::app::ToolsMenu</name>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Choose the language and other settings of the program</source>
        <translation>Elegir el idioma y otros ajustes del programa</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Settings of the program</source>
        <translation>Ajustes del programa</translation>
    </message>
    <message>
        <source>Preferences|Units of the cellar plan, the language and the legal profile of the findings</source>
        <translation>Preferencias|Unidades del plan de bodega, idioma y perfil legal de las observaciones</translation>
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
        <translation>ácido málico</translation>
    </message>
    <message>
        <source>tartaric</source>
        <translation>ácido tartárico</translation>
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
        <translation>errores</translation>
    </message>
    <message>
        <source>Error in row %1</source>
        <translation>Error en la fila %1</translation>
    </message>
    <message>
        <source>ORVA Professional chart</source>
        <translation>Gráfico de ORVA Professional</translation>
    </message>
    <message>
        <source>Save Chart &amp;As…</source>
        <translation>Guardar gráfico &amp;como…</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <translation>No se ha podido guardar el gráfico en %1.</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrder</name>
    <message>
        <source>Wine &amp;Details…</source>
        <translation>&amp;Detalles del vino…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Vista previa…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>E&amp;xportar PDF…</translation>
    </message>
    <message>
        <source>Print Work Order</source>
        <translation>Imprimir la orden de trabajo</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1</source>
        <translation>No se ha podido escribir el PDF en %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF guardado: %1</translation>
    </message>
    <message>
        <source>Wine Details|Batch volume, lot or vessel, analysis date and notes of the wine</source>
        <translation>Detalles del vino|Volumen de la partida, lote o depósito, fecha de análisis y notas del vino</translation>
    </message>
    <message>
        <source>Print|Print the cellar work order of the wine</source>
        <translation>Imprimir|Imprimir la orden de trabajo de bodega del vino</translation>
    </message>
    <message>
        <source>Print Preview|Show the cellar work order as it will be printed</source>
        <translation>Vista previa de impresión|Mostrar la orden de trabajo de bodega tal como se imprimirá</translation>
    </message>
    <message>
        <source>Export PDF|Save the cellar work order as a PDF file</source>
        <translation>Exportar PDF|Guardar la orden de trabajo de bodega como archivo PDF</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy|Copy the report and the cellar plan to the clipboard</source>
        <translation>Copiar|Copiar el informe y el plan de bodega al portapapeles</translation>
    </message>
    <message>
        <source>Work Order</source>
        <translation>Orden de trabajo</translation>
    </message>
</context>
<context>
    <name>orva::app::WorkOrderPage</name>
    <message>
        <source>Cellar work order</source>
        <translation>Orden de trabajo de bodega</translation>
    </message>
    <message>
        <source>Lot or vessel:</source>
        <translation>Lote o depósito:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Analysis date:</source>
        <translation>Fecha de análisis:</translation>
    </message>
    <message>
        <source>Print date:</source>
        <translation>Fecha de impresión:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Done in the cellar</source>
        <translation>Realizado en bodega</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Realizado por</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Measured pH</source>
        <translation>pH medido</translation>
    </message>
    <message>
        <source>Measured TA</source>
        <translation>Acidez total medida</translation>
    </message>
    <message>
        <source>Cellar work order: %1</source>
        <translation>Orden de trabajo de bodega: %1</translation>
    </message>
</context>
</TS>
