<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvanta Calendar</source>
        <translation>Über Orvanta Calendar</translation>
    </message>
    <message>
        <source>Orvanta Calendar ActiveX Control</source>
        <translation>Orvanta Calendar ActiveX-Steuerelement</translation>
    </message>
    <message>
        <source>A month calendar for forms: pick a day with the mouse or the keys and read its week, month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days and holidays of your own.</source>
        <translation>Ein Monatskalender für Formulare: Wählen Sie einen Tag mit der Maus oder den Tasten und lesen Sie seine Wochen-, Monats-, Quartals- und Jahreszahlen im regulären oder einem Fiskalkalender, mit eigenen Wochenendtagen und Feiertagen.</translation>
    </message>
    <message>
        <source>This software is provided as is, without warranty of any kind.</source>
        <translation>Diese Software wird ohne Mängelgewähr und ohne jede Garantie bereitgestellt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Week numbers</source>
        <translation>Kalenderwochen</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of a week of the year</extracomment>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>outside the month</source>
        <translation>außerhalb des Monats</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Skip Months Up/Down</source>
        <translation>Monate vor- oder zurückblättern</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Select Month to display</source>
        <translation>Anzuzeigenden Monat wählen</translation>
    </message>
    <message>
        <source>Skip Years Up/Down</source>
        <translation>Jahre vor- oder zurückblättern</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Select Year to display</source>
        <translation>Anzuzeigendes Jahr wählen</translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Hilite Holidays</source>
        <translation>Feiertage hervorheben</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>Datumsstatistik anzeigen</translation>
    </message>
    <message>
        <source>Skip To Same Day #</source>
        <translation>Zur gleichen Tagesnummer springen</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>Gehe zu Heute</translation>
    </message>
    <message>
        <source>%1 is a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 ist ein Wochenendtag</translation>
    </message>
    <message>
        <source>%1 is not a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 ist kein Wochenendtag</translation>
    </message>
    <message>
        <source>%1 is a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 ist ein jährlicher Feiertag</translation>
    </message>
    <message>
        <source>%1 is not a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 ist kein jährlicher Feiertag</translation>
    </message>
    <message>
        <source>%1 is a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 ist ein Feiertag im Jahr %2</translation>
    </message>
    <message>
        <source>%1 is not a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 ist kein Feiertag im Jahr %2</translation>
    </message>
    <message>
        <source>Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date</extracomment>
        <translation>Feiertag: %1, %2</translation>
    </message>
    <message>
        <source>Non-Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date; none of the day&apos;s marks is set</extracomment>
        <translation>Kein Feiertag: %1, %2</translation>
    </message>
    <message>
        <source>1+ Days</source>
        <translation>1+ Tage</translation>
    </message>
    <message>
        <source>2+ Days</source>
        <translation>2+ Tage</translation>
    </message>
    <message>
        <source>3+ Days</source>
        <translation>3+ Tage</translation>
    </message>
    <message>
        <source>4+ Days</source>
        <translation>4+ Tage</translation>
    </message>
    <message>
        <source>5+ Days</source>
        <translation>5+ Tage</translation>
    </message>
    <message>
        <source>6+ Days</source>
        <translation>6+ Tage</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>1+ Days </source>
        <translation>1+ Tage</translation>
    </message>
    <message>
        <source>7    Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>Calendar Type</source>
        <translation>Kalendertyp</translation>
    </message>
    <message>
        <source>CalendarType is %1</source>
        <extracomment>%1 is the calendar type in force</extracomment>
        <translation>Kalendertyp: %1</translation>
    </message>
    <message>
        <source>First Day Of Week</source>
        <translation>Erster Wochentag</translation>
    </message>
    <message>
        <source>FirstDayOfWeek is %1</source>
        <extracomment>%1 is the weekday the weeks begin with</extracomment>
        <translation>Erster Wochentag: %1</translation>
    </message>
    <message>
        <source>First Month Of Year</source>
        <translation>Erster Monat des Jahres</translation>
    </message>
    <message>
        <source>FirstMonthOfYear is %1</source>
        <extracomment>%1 is the month the year begins with</extracomment>
        <translation>Erster Monat des Jahres: %1</translation>
    </message>
    <message>
        <source>Length Of Fiscal Months</source>
        <translation>Länge der Fiskalmonate</translation>
    </message>
    <message>
        <source>LengthOfFiscalMonth is %1</source>
        <extracomment>%1 is the fiscal month layout (4-4-5, 13x4, ...)</extracomment>
        <translation>Länge der Fiskalmonate: %1</translation>
    </message>
    <message>
        <source>First Week In Year</source>
        <translation>Erste Woche im Jahr</translation>
    </message>
    <message>
        <source>FirstWeekInYear is %1</source>
        <extracomment>%1 is the rule for the year&apos;s first week</extracomment>
        <translation>Erste Woche im Jahr: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Date selected is out of range for Orvanta Calendar</source>
        <translation>Das gewählte Datum liegt außerhalb des Bereichs von Orvanta Calendar</translation>
    </message>
</context>
<context>
    <name>MonthList</name>
    <message>
        <source>1st Period</source>
        <translation>1. Periode</translation>
    </message>
    <message>
        <source>2nd Period</source>
        <translation>2. Periode</translation>
    </message>
    <message>
        <source>3rd Period</source>
        <translation>3. Periode</translation>
    </message>
    <message>
        <source>4th Period</source>
        <translation>4. Periode</translation>
    </message>
    <message>
        <source>5th Period</source>
        <translation>5. Periode</translation>
    </message>
    <message>
        <source>6th Period</source>
        <translation>6. Periode</translation>
    </message>
    <message>
        <source>7th Period</source>
        <translation>7. Periode</translation>
    </message>
    <message>
        <source>8th Period</source>
        <translation>8. Periode</translation>
    </message>
    <message>
        <source>9th Period</source>
        <translation>9. Periode</translation>
    </message>
    <message>
        <source>10th Period</source>
        <translation>10. Periode</translation>
    </message>
    <message>
        <source>11th Period</source>
        <translation>11. Periode</translation>
    </message>
    <message>
        <source>12th Period</source>
        <translation>12. Periode</translation>
    </message>
    <message>
        <source>13th Period</source>
        <translation>13. Periode</translation>
    </message>
</context>
<context>
    <name>OptionNames</name>
    <message>
        <source>Fiscal</source>
        <translation>Fiskalisch</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regulär</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Type of Calendar:</source>
        <translation>Kalendertyp:</translation>
    </message>
    <message>
        <source>First Day of the Week:</source>
        <translation>Erster Tag der Woche:</translation>
    </message>
    <message>
        <source>First Month of the Year:</source>
        <translation>Erster Monat des Jahres:</translation>
    </message>
    <message>
        <source>Length of Fiscal Months:</source>
        <translation>Länge der Fiskalmonate:</translation>
    </message>
    <message>
        <source>First Week minimum days:</source>
        <translation>Mindesttage der ersten Woche:</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>YearSpan</source>
        <translation>Jahresspanne</translation>
    </message>
    <message>
        <source>Month Range</source>
        <translation>Monatsbereich</translation>
    </message>
    <message>
        <source>Holidays:</source>
        <translation>Feiertage:</translation>
    </message>
    <message>
        <source>1+ days</source>
        <translation>1+ Tage</translation>
    </message>
    <message>
        <source>2+ days</source>
        <translation>2+ Tage</translation>
    </message>
    <message>
        <source>3+ days </source>
        <translation>3+ Tage</translation>
    </message>
    <message>
        <source>4+ days</source>
        <translation>4+ Tage</translation>
    </message>
    <message>
        <source>5+ days </source>
        <translation>5+ Tage</translation>
    </message>
    <message>
        <source>6+ days </source>
        <translation>6+ Tage</translation>
    </message>
    <message>
        <source>7   days </source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Holidays Only</source>
        <translation>Nur Feiertage</translation>
    </message>
    <message>
        <source>Options Only</source>
        <translation>Nur Optionen</translation>
    </message>
    <message>
        <source>Both </source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the name of an option&apos;s value</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Hilite Holidays</source>
        <translation>Feiertage hervorheben</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>Datumsstatistik anzeigen</translation>
    </message>
    <message>
        <source>Skip To Same Day Number</source>
        <translation>Zur gleichen Tagesnummer springen</translation>
    </message>
    <message>
        <source>Show Week Numbers</source>
        <translation>Kalenderwochen anzeigen</translation>
    </message>
    <message>
        <source>Show Today</source>
        <translation>Heute anzeigen</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Property Pages</source>
        <translation>Eigenschaftsseiten</translation>
    </message>
</context>
</TS>
