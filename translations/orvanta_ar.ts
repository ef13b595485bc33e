<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvanta Calendar</source>
        <translation>حول Orvanta Calendar</translation>
    </message>
    <message>
        <source>Orvanta Calendar ActiveX Control</source>
        <translation>عنصر التحكم Orvanta Calendar ActiveX</translation>
    </message>
    <message>
        <source>A month calendar for forms: pick a day with the mouse or the keys and read its week, month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days and holidays of your own.</source>
        <translation>تقويم شهري للنماذج: اختر يومًا بالفأرة أو بلوحة المفاتيح واقرأ أرقام أسبوعه وشهره وربعه وسنته في التقويم العادي أو في تقويم مالي، مع أيام عطلة نهاية الأسبوع والعطلات التي تحددها.</translation>
    </message>
    <message>
        <source>This software is provided as is, without warranty of any kind.</source>
        <translation>يُقدَّم هذا البرنامج كما هو، دون أي ضمان من أي نوع.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Week numbers</source>
        <translation>أرقام الأسابيع</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of a week of the year</extracomment>
        <translation>الأسبوع %1</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>أيام الأسبوع</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>عطلة</translation>
    </message>
    <message>
        <source>today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>outside the month</source>
        <translation>خارج الشهر</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Skip Months Up/Down</source>
        <translation>التنقل بين الأشهر</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Select Month to display</source>
        <translation>اختر الشهر المراد عرضه</translation>
    </message>
    <message>
        <source>Skip Years Up/Down</source>
        <translation>التنقل بين السنوات</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Select Year to display</source>
        <translation>اختر السنة المراد عرضها</translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>اللون...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>ألوان النظام</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Hilite Holidays</source>
        <translation>تمييز العطلات</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>إظهار إحصاءات التاريخ</translation>
    </message>
    <message>
        <source>Skip To Same Day #</source>
        <translation>الانتقال إلى رقم اليوم نفسه</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>الانتقال إلى اليوم</translation>
    </message>
    <message>
        <source>%1 is a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 يوم عطلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>%1 is not a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1 ليس يوم عطلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>%1 is a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 عطلة سنوية ثابتة</translation>
    </message>
    <message>
        <source>%1 is not a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1 ليس عطلة سنوية ثابتة</translation>
    </message>
    <message>
        <source>%1 is a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 عطلة في عام %2</translation>
    </message>
    <message>
        <source>%1 is not a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1 ليس عطلة في عام %2</translation>
    </message>
    <message>
        <source>Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date</extracomment>
        <translation>عطلة: %1 %2</translation>
    </message>
    <message>
        <source>Non-Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date; none of the day&apos;s marks is set</extracomment>
        <translation>ليس عطلة: %1 %2</translation>
    </message>
    <message>
        <source>1+ Days</source>
        <translation>يوم واحد على الأقل</translation>
    </message>
    <message>
        <source>2+ Days</source>
        <translation>يومان على الأقل</translation>
    </message>
    <message>
        <source>3+ Days</source>
        <translation>٣ أيام على الأقل</translation>
    </message>
    <message>
        <source>4+ Days</source>
        <translation>٤ أيام على الأقل</translation>
    </message>
    <message>
        <source>5+ Days</source>
        <translation>٥ أيام على الأقل</translation>
    </message>
    <message>
        <source>6+ Days</source>
        <translation>٦ أيام على الأقل</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>٧ أيام</translation>
    </message>
    <message>
        <source>1+ Days </source>
        <translation>يوم واحد على الأقل</translation>
    </message>
    <message>
        <source>7    Days</source>
        <translation>٧ أيام</translation>
    </message>
    <message>
        <source>Calendar Type</source>
        <translation>نوع التقويم</translation>
    </message>
    <message>
        <source>CalendarType is %1</source>
        <extracomment>%1 is the calendar type in force</extracomment>
        <translation>نوع التقويم: %1</translation>
    </message>
    <message>
        <source>First Day Of Week</source>
        <translation>أول يوم في الأسبوع</translation>
    </message>
    <message>
        <source>FirstDayOfWeek is %1</source>
        <extracomment>%1 is the weekday the weeks begin with</extracomment>
        <translation>أول يوم في الأسبوع: %1</translation>
    </message>
    <message>
        <source>First Month Of Year</source>
        <translation>أول شهر في السنة</translation>
    </message>
    <message>
        <source>FirstMonthOfYear is %1</source>
        <extracomment>%1 is the month the year begins with</extracomment>
        <translation>أول شهر في السنة: %1</translation>
    </message>
    <message>
        <source>Length Of Fiscal Months</source>
        <translation>طول الأشهر المالية</translation>
    </message>
    <message>
        <source>LengthOfFiscalMonth is %1</source>
        <extracomment>%1 is the fiscal month layout (4-4-5, 13x4, ...)</extracomment>
        <translation>طول الأشهر المالية: %1</translation>
    </message>
    <message>
        <source>First Week In Year</source>
        <translation>أول أسبوع في السنة</translation>
    </message>
    <message>
        <source>FirstWeekInYear is %1</source>
        <extracomment>%1 is the rule for the year&apos;s first week</extracomment>
        <translation>أول أسبوع في السنة: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Date selected is out of range for Orvanta Calendar</source>
        <translation>التاريخ المحدد خارج نطاق Orvanta Calendar</translation>
    </message>
</context>
<context>
    <name>MonthList</name>
    <message>
        <source>1st Period</source>
        <translation>الفترة الأولى</translation>
    </message>
    <message>
        <source>2nd Period</source>
        <translation>الفترة الثانية</translation>
    </message>
    <message>
        <source>3rd Period</source>
        <translation>الفترة الثالثة</translation>
    </message>
    <message>
        <source>4th Period</source>
        <translation>الفترة الرابعة</translation>
    </message>
    <message>
        <source>5th Period</source>
        <translation>الفترة الخامسة</translation>
    </message>
    <message>
        <source>6th Period</source>
        <translation>الفترة السادسة</translation>
    </message>
    <message>
        <source>7th Period</source>
        <translation>الفترة السابعة</translation>
    </message>
    <message>
        <source>8th Period</source>
        <translation>الفترة الثامنة</translation>
    </message>
    <message>
        <source>9th Period</source>
        <translation>الفترة التاسعة</translation>
    </message>
    <message>
        <source>10th Period</source>
        <translation>الفترة العاشرة</translation>
    </message>
    <message>
        <source>11th Period</source>
        <translation>الفترة الحادية عشرة</translation>
    </message>
    <message>
        <source>12th Period</source>
        <translation>الفترة الثانية عشرة</translation>
    </message>
    <message>
        <source>13th Period</source>
        <translation>الفترة الثالثة عشرة</translation>
    </message>
</context>
<context>
    <name>OptionNames</name>
    <message>
        <source>Fiscal</source>
        <translation>مالي</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Type of Calendar:</source>
        <translation>نوع التقويم:</translation>
    </message>
    <message>
        <source>First Day of the Week:</source>
        <translation>أول يوم في الأسبوع:</translation>
    </message>
    <message>
        <source>First Month of the Year:</source>
        <translation>أول شهر في السنة:</translation>
    </message>
    <message>
        <source>Length of Fiscal Months:</source>
        <translation>طول الأشهر المالية:</translation>
    </message>
    <message>
        <source>First Week minimum days:</source>
        <translation>الحد الأدنى لأيام الأسبوع الأول:</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>YearSpan</source>
        <translation>مدى السنوات</translation>
    </message>
    <message>
        <source>Month Range</source>
        <translation>مدى الأشهر</translation>
    </message>
    <message>
        <source>Holidays:</source>
        <translation>العطلات:</translation>
    </message>
    <message>
        <source>1+ days</source>
        <translation>يوم واحد على الأقل</translation>
    </message>
    <message>
        <source>2+ days</source>
        <translation>يومان على الأقل</translation>
    </message>
    <message>
        <source>3+ days </source>
        <translation>٣ أيام على الأقل</translation>
    </message>
    <message>
        <source>4+ days</source>
        <translation>٤ أيام على الأقل</translation>
    </message>
    <message>
        <source>5+ days </source>
        <translation>٥ أيام على الأقل</translation>
    </message>
    <message>
        <source>6+ days </source>
        <translation>٦ أيام على الأقل</translation>
    </message>
    <message>
        <source>7   days </source>
        <translation>٧ أيام</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Holidays Only</source>
        <translation>العطلات فقط</translation>
    </message>
    <message>
        <source>Options Only</source>
        <translation>الخيارات فقط</translation>
    </message>
    <message>
        <source>Both </source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the name of an option&apos;s value</extracomment>
        <translation>%1 (افتراضي)</translation>
    </message>
    <message>
        <source>Hilite Holidays</source>
        <translation>تمييز العطلات</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>إظهار إحصاءات التاريخ</translation>
    </message>
    <message>
        <source>Skip To Same Day Number</source>
        <translation>الانتقال إلى رقم اليوم نفسه</translation>
    </message>
    <message>
        <source>Show Week Numbers</source>
        <translation>إظهار أرقام الأسابيع</translation>
    </message>
    <message>
        <source>Show Today</source>
        <translation>إظهار اليوم</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Property Pages</source>
        <translation>صفحات الخصائص</translation>
    </message>
</context>
</TS>
