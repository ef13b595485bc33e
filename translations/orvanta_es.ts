<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvanta Calendar</source>
        <translation>Acerca de Orvanta Calendar</translation>
    </message>
    <message>
        <source>Orvanta Calendar ActiveX Control</source>
        <translation>Control ActiveX Orvanta Calendar</translation>
    </message>
    <message>
        <source>A month calendar for forms: pick a day with the mouse or the keys and read its week, month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days and holidays of your own.</source>
        <translation>Un calendario mensual para formularios: elija un día con el ratón o el teclado y consulte sus cifras de semana, mes, trimestre y año en el calendario normal o en uno fiscal, con sus propios días de fin de semana y festivos.</translation>
    </message>
    <message>
        <source>This software is provided as is, without warranty of any kind.</source>
        <translation>Este software se proporciona tal cual, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Week numbers</source>
        <translation>Números de semana</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of a week of the year</extracomment>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Días de la semana</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>festivo</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>outside the month</source>
        <translation>fuera del mes</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Skip Months Up/Down</source>
        <translation>Avanzar o retroceder meses</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Select Month to display</source>
        <translation>Seleccionar el mes que se muestra</translation>
    </message>
    <message>
        <source>Skip Years Up/Down</source>
        <translation>Avanzar o retroceder años</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Select Year to display</source>
        <translation>Seleccionar el año que se muestra</translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Colores del sistema</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Hilite Holidays</source>
        <translation>Resaltar festivos</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>Mostrar estadísticas de la fecha</translation>
    </message>
    <message>
        <source>Skip To Same Day #</source>
        <translation>Saltar al mismo número de día</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>%1 is a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 es día de fin de semana</translation>
    </message>
    <message>
        <source>%1 is not a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 no es día de fin de semana</translation>
    </message>
    <message>
        <source>%1 is a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 es un festivo anual</translation>
    </message>
    <message>
        <source>%1 is not a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 no es un festivo anual</translation>
    </message>
    <message>
        <source>%1 is a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 es festivo en %2</translation>
    </message>
    <message>
        <source>%1 is not a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 no es festivo en %2</translation>
    </message>
    <message>
        <source>Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date</extracomment>
        <translation>Festivo: %1 %2</translation>
    </message>
    <message>
        <source>Non-Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date; none of the day&apos;s marks is set</extracomment>
        <translation>No festivo: %1 %2</translation>
    </message>
    <message>
        <source>1+ Days</source>
        <translation>1+ días</translation>
    </message>
    <message>
        <source>2+ Days</source>
        <translation>2+ días</translation>
    </message>
    <message>
        <source>3+ Days</source>
        <translation>3+ días</translation>
    </message>
    <message>
        <source>4+ Days</source>
        <translation>4+ días</translation>
    </message>
    <message>
        <source>5+ Days</source>
        <translation>5+ días</translation>
    </message>
    <message>
        <source>6+ Days</source>
        <translation>6+ días</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>1+ Days </source>
        <translation>1+ días</translation>
    </message>
    <message>
        <source>7    Days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>Calendar Type</source>
        <translation>Tipo de calendario</translation>
    </message>
    <message>
        <source>CalendarType is %1</source>
        <extracomment>%1 is the calendar type in force</extracomment>
        <translation>Tipo de calendario: %1</translation>
    </message>
    <message>
        <source>First Day Of Week</source>
        <translation>Primer día de la semana</translation>
    </message>
    <message>
        <source>FirstDayOfWeek is %1</source>
        <extracomment>%1 is the weekday the weeks begin with</extracomment>
        <translation>Primer día de la semana: %1</translation>
    </message>
    <message>
        <source>First Month Of Year</source>
        <translation>Primer mes del año</translation>
    </message>
    <message>
        <source>FirstMonthOfYear is %1</source>
        <extracomment>%1 is the month the year begins with</extracomment>
        <translation>Primer mes del año: %1</translation>
    </message>
    <message>
        <source>Length Of Fiscal Months</source>
        <translation>Duración de los meses fiscales</translation>
    </message>
    <message>
        <source>LengthOfFiscalMonth is %1</source>
        <extracomment>%1 is the fiscal month layout (4-4-5, 13x4, ...)</extracomment>
        <translation>Duración de los meses fiscales: %1</translation>
    </message>
    <message>
        <source>First Week In Year</source>
        <translation>Primera semana del año</translation>
    </message>
    <message>
        <source>FirstWeekInYear is %1</source>
        <extracomment>%1 is the rule for the year&apos;s first week</extracomment>
        <translation>Primera semana del año: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Date selected is out of range for Orvanta Calendar</source>
        <translation>La fecha seleccionada está fuera del intervalo de Orvanta Calendar</translation>
    </message>
</context>
<context>
    <name>MonthList</name>
    <message>
        <source>1st Period</source>
        <translation>Periodo 1</translation>
    </message>
    <message>
        <source>2nd Period</source>
        <translation>Periodo 2</translation>
    </message>
    <message>
        <source>3rd Period</source>
        <translation>Periodo 3</translation>
    </message>
    <message>
        <source>4th Period</source>
        <translation>Periodo 4</translation>
    </message>
    <message>
        <source>5th Period</source>
        <translation>Periodo 5</translation>
    </message>
    <message>
        <source>6th Period</source>
        <translation>Periodo 6</translation>
    </message>
    <message>
        <source>7th Period</source>
        <translation>Periodo 7</translation>
    </message>
    <message>
        <source>8th Period</source>
        <translation>Periodo 8</translation>
    </message>
    <message>
        <source>9th Period</source>
        <translation>Periodo 9</translation>
    </message>
    <message>
        <source>10th Period</source>
        <translation>Periodo 10</translation>
    </message>
    <message>
        <source>11th Period</source>
        <translation>Periodo 11</translation>
    </message>
    <message>
        <source>12th Period</source>
        <translation>Periodo 12</translation>
    </message>
    <message>
        <source>13th Period</source>
        <translation>Periodo 13</translation>
    </message>
</context>
<context>
    <name>OptionNames</name>
    <message>
        <source>Fiscal</source>
        <translation>Fiscal</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Type of Calendar:</source>
        <translation>Tipo de calendario:</translation>
    </message>
    <message>
        <source>First Day of the Week:</source>
        <translation>Primer día de la semana:</translation>
    </message>
    <message>
        <source>First Month of the Year:</source>
        <translation>Primer mes del año:</translation>
    </message>
    <message>
        <source>Length of Fiscal Months:</source>
        <translation>Duración de los meses fiscales:</translation>
    </message>
    <message>
        <source>First Week minimum days:</source>
        <translation>Días mínimos de la primera semana:</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>YearSpan</source>
        <translation>Intervalo de años</translation>
    </message>
    <message>
        <source>Month Range</source>
        <translation>Intervalo de meses</translation>
    </message>
    <message>
        <source>Holidays:</source>
        <translation>Festivos:</translation>
    </message>
    <message>
        <source>1+ days</source>
        <translation>1+ días</translation>
    </message>
    <message>
        <source>2+ days</source>
        <translation>2+ días</translation>
    </message>
    <message>
        <source>3+ days </source>
        <translation>3+ días</translation>
    </message>
    <message>
        <source>4+ days</source>
        <translation>4+ días</translation>
    </message>
    <message>
        <source>5+ days </source>
        <translation>5+ días</translation>
    </message>
    <message>
        <source>6+ days </source>
        <translation>6+ días</translation>
    </message>
    <message>
        <source>7   days </source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Holidays Only</source>
        <translation>Solo festivos</translation>
    </message>
    <message>
        <source>Options Only</source>
        <translation>Solo opciones</translation>
    </message>
    <message>
        <source>Both </source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the name of an option&apos;s value</extracomment>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>Hilite Holidays</source>
        <translation>Resaltar festivos</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>Mostrar estadísticas de la fecha</translation>
    </message>
    <message>
        <source>Skip To Same Day Number</source>
        <translation>Saltar al mismo número de día</translation>
    </message>
    <message>
        <source>Show Week Numbers</source>
        <translation>Mostrar números de semana</translation>
    </message>
    <message>
        <source>Show Today</source>
        <translation>Mostrar hoy</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Property Pages</source>
        <translation>Páginas de propiedades</translation>
    </message>
</context>
</TS>
