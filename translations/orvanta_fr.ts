<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvanta Calendar</source>
        <translation>À propos d&apos;Orvanta Calendar</translation>
    </message>
    <message>
        <source>Orvanta Calendar ActiveX Control</source>
        <translation>Contrôle ActiveX Orvanta Calendar</translation>
    </message>
    <message>
        <source>A month calendar for forms: pick a day with the mouse or the keys and read its week, month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days and holidays of your own.</source>
        <translation>Un calendrier mensuel pour formulaires : choisissez un jour à la souris ou au clavier et lisez ses chiffres de semaine, de mois, de trimestre et d&apos;année dans le calendrier civil ou un calendrier fiscal, avec vos propres jours de week-end et jours fériés.</translation>
    </message>
    <message>
        <source>This software is provided as is, without warranty of any kind.</source>
        <translation>Ce logiciel est fourni en l&apos;état, sans garantie d&apos;aucune sorte.</translation>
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
        <translation>Numéros de semaine</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of a week of the year</extracomment>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Jours de la semaine</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>jour férié</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>outside the month</source>
        <translation>hors du mois</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Skip Months Up/Down</source>
        <translation>Faire défiler les mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Select Month to display</source>
        <translation>Choisir le mois à afficher</translation>
    </message>
    <message>
        <source>Skip Years Up/Down</source>
        <translation>Faire défiler les années</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Select Year to display</source>
        <translation>Choisir l&apos;année à afficher</translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Couleurs du système</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Hilite Holidays</source>
        <translation>Mettre en évidence les jours fériés</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>Afficher les statistiques de la date</translation>
    </message>
    <message>
        <source>Skip To Same Day #</source>
        <translation>Passer au même numéro de jour</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>Aller à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 is a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 est un jour de week-end</translation>
    </message>
    <message>
        <source>%1 is not a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 n&apos;est pas un jour de week-end</translation>
    </message>
    <message>
        <source>%1 is a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 est un jour férié annuel</translation>
    </message>
    <message>
        <source>%1 is not a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 n&apos;est pas un jour férié annuel</translation>
    </message>
    <message>
        <source>%1 is a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 est un jour férié en %2</translation>
    </message>
    <message>
        <source>%1 is not a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 n&apos;est pas un jour férié en %2</translation>
    </message>
    <message>
        <source>Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date</extracomment>
        <translation>Jour férié : %1 %2</translation>
    </message>
    <message>
        <source>Non-Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date; none of the day&apos;s marks is set</extracomment>
        <translation>Jour non férié : %1 %2</translation>
    </message>
    <message>
        <source>1+ Days</source>
        <translation>1+ jours</translation>
    </message>
    <message>
        <source>2+ Days</source>
        <translation>2+ jours</translation>
    </message>
    <message>
        <source>3+ Days</source>
        <translation>3+ jours</translation>
    </message>
    <message>
        <source>4+ Days</source>
        <translation>4+ jours</translation>
    </message>
    <message>
        <source>5+ Days</source>
        <translation>5+ jours</translation>
    </message>
    <message>
        <source>6+ Days</source>
        <translation>6+ jours</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>1+ Days </source>
        <translation>1+ jours</translation>
    </message>
    <message>
        <source>7    Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>Calendar Type</source>
        <translation>Type de calendrier</translation>
    </message>
    <message>
        <source>CalendarType is %1</source>
        <extracomment>%1 is the calendar type in force</extracomment>
        <translation>Type de calendrier : %1</translation>
    </message>
    <message>
        <source>First Day Of Week</source>
        <translation>Premier jour de la semaine</translation>
    </message>
    <message>
        <source>FirstDayOfWeek is %1</source>
        <extracomment>%1 is the weekday the weeks begin with</extracomment>
        <translation>Premier jour de la semaine : %1</translation>
    </message>
    <message>
        <source>First Month Of Year</source>
        <translation>Premier mois de l&apos;année</translation>
    </message>
    <message>
        <source>FirstMonthOfYear is %1</source>
        <extracomment>%1 is the month the year begins with</extracomment>
        <translation>Premier mois de l&apos;année : %1</translation>
    </message>
    <message>
        <source>Length Of Fiscal Months</source>
        <translation>Durée des mois fiscaux</translation>
    </message>
    <message>
        <source>LengthOfFiscalMonth is %1</source>
        <extracomment>%1 is the fiscal month layout (4-4-5, 13x4, ...)</extracomment>
        <translation>Durée des mois fiscaux : %1</translation>
    </message>
    <message>
        <source>First Week In Year</source>
        <translation>Première semaine de l&apos;année</translation>
    </message>
    <message>
        <source>FirstWeekInYear is %1</source>
        <extracomment>%1 is the rule for the year&apos;s first week</extracomment>
        <translation>Première semaine de l&apos;année : %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Date selected is out of range for Orvanta Calendar</source>
        <translation>La date choisie est hors de la plage d&apos;Orvanta Calendar</translation>
    </message>
</context>
<context>
    <name>MonthList</name>
    <message>
        <source>1st Period</source>
        <translation>1re période</translation>
    </message>
    <message>
        <source>2nd Period</source>
        <translation>2e période</translation>
    </message>
    <message>
        <source>3rd Period</source>
        <translation>3e période</translation>
    </message>
    <message>
        <source>4th Period</source>
        <translation>4e période</translation>
    </message>
    <message>
        <source>5th Period</source>
        <translation>5e période</translation>
    </message>
    <message>
        <source>6th Period</source>
        <translation>6e période</translation>
    </message>
    <message>
        <source>7th Period</source>
        <translation>7e période</translation>
    </message>
    <message>
        <source>8th Period</source>
        <translation>8e période</translation>
    </message>
    <message>
        <source>9th Period</source>
        <translation>9e période</translation>
    </message>
    <message>
        <source>10th Period</source>
        <translation>10e période</translation>
    </message>
    <message>
        <source>11th Period</source>
        <translation>11e période</translation>
    </message>
    <message>
        <source>12th Period</source>
        <translation>12e période</translation>
    </message>
    <message>
        <source>13th Period</source>
        <translation>13e période</translation>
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
        <translation>Civil</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Type of Calendar:</source>
        <translation>Type de calendrier :</translation>
    </message>
    <message>
        <source>First Day of the Week:</source>
        <translation>Premier jour de la semaine :</translation>
    </message>
    <message>
        <source>First Month of the Year:</source>
        <translation>Premier mois de l&apos;année :</translation>
    </message>
    <message>
        <source>Length of Fiscal Months:</source>
        <translation>Durée des mois fiscaux :</translation>
    </message>
    <message>
        <source>First Week minimum days:</source>
        <translation>Jours minimum de la première semaine :</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>YearSpan</source>
        <translation>Plage d&apos;années</translation>
    </message>
    <message>
        <source>Month Range</source>
        <translation>Plage de mois</translation>
    </message>
    <message>
        <source>Holidays:</source>
        <translation>Jours fériés :</translation>
    </message>
    <message>
        <source>1+ days</source>
        <translation>1+ jours</translation>
    </message>
    <message>
        <source>2+ days</source>
        <translation>2+ jours</translation>
    </message>
    <message>
        <source>3+ days </source>
        <translation>3+ jours</translation>
    </message>
    <message>
        <source>4+ days</source>
        <translation>4+ jours</translation>
    </message>
    <message>
        <source>5+ days </source>
        <translation>5+ jours</translation>
    </message>
    <message>
        <source>6+ days </source>
        <translation>6+ jours</translation>
    </message>
    <message>
        <source>7   days </source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Holidays Only</source>
        <translation>Jours fériés seulement</translation>
    </message>
    <message>
        <source>Options Only</source>
        <translation>Options seulement</translation>
    </message>
    <message>
        <source>Both </source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the name of an option&apos;s value</extracomment>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Hilite Holidays</source>
        <translation>Mettre en évidence les jours fériés</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>Afficher les statistiques de la date</translation>
    </message>
    <message>
        <source>Skip To Same Day Number</source>
        <translation>Passer au même numéro de jour</translation>
    </message>
    <message>
        <source>Show Week Numbers</source>
        <translation>Afficher les numéros de semaine</translation>
    </message>
    <message>
        <source>Show Today</source>
        <translation>Marquer aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Property Pages</source>
        <translation>Pages de propriétés</translation>
    </message>
</context>
</TS>
