<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvanta Calendar</source>
        <translation>Orvanta Calendar について</translation>
    </message>
    <message>
        <source>Orvanta Calendar ActiveX Control</source>
        <translation>Orvanta Calendar ActiveX コントロール</translation>
    </message>
    <message>
        <source>A month calendar for forms: pick a day with the mouse or the keys and read its week, month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days and holidays of your own.</source>
        <translation>フォーム用の月間カレンダーです。マウスまたはキーで日を選ぶと、通常のカレンダーまたは会計カレンダーでのその週、月、四半期、年の数値がわかります。週末と休日は独自に設定できます。</translation>
    </message>
    <message>
        <source>This software is provided as is, without warranty of any kind.</source>
        <translation>このソフトウェアは現状のまま提供され、いかなる種類の保証もありません。</translation>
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
        <translation>週番号</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of a week of the year</extracomment>
        <translation>第%1週</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>outside the month</source>
        <translation>表示月以外</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Skip Months Up/Down</source>
        <translation>月を前後に移動</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Select Month to display</source>
        <translation>表示する月を選択</translation>
    </message>
    <message>
        <source>Skip Years Up/Down</source>
        <translation>年を前後に移動</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Select Year to display</source>
        <translation>表示する年を選択</translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>色...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>システムの色</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Hilite Holidays</source>
        <translation>休日を強調表示</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>日付の統計を表示</translation>
    </message>
    <message>
        <source>Skip To Same Day #</source>
        <translation>同じ日にちへ移動</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>今日へ移動</translation>
    </message>
    <message>
        <source>%1 is a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1は週末です</translation>
    </message>
    <message>
        <source>%1 is not a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1は週末ではありません</translation>
    </message>
    <message>
        <source>%1 is a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1は毎年の休日です</translation>
    </message>
    <message>
        <source>%1 is not a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1は毎年の休日ではありません</translation>
    </message>
    <message>
        <source>%1 is a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1は%2年の休日です</translation>
    </message>
    <message>
        <source>%1 is not a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1は%2年の休日ではありません</translation>
    </message>
    <message>
        <source>Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date</extracomment>
        <translation>休日: %1 %2</translation>
    </message>
    <message>
        <source>Non-Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date; none of the day&apos;s marks is set</extracomment>
        <translation>休日以外: %1 %2</translation>
    </message>
    <message>
        <source>1+ Days</source>
        <translation>1日以上</translation>
    </message>
    <message>
        <source>2+ Days</source>
        <translation>2日以上</translation>
    </message>
    <message>
        <source>3+ Days</source>
        <translation>3日以上</translation>
    </message>
    <message>
        <source>4+ Days</source>
        <translation>4日以上</translation>
    </message>
    <message>
        <source>5+ Days</source>
        <translation>5日以上</translation>
    </message>
    <message>
        <source>6+ Days</source>
        <translation>6日以上</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7日</translation>
    </message>
    <message>
        <source>1+ Days </source>
        <translation>1日以上</translation>
    </message>
    <message>
        <source>7    Days</source>
        <translation>7日</translation>
    </message>
    <message>
        <source>Calendar Type</source>
        <translation>カレンダーの種類</translation>
    </message>
    <message>
        <source>CalendarType is %1</source>
        <extracomment>%1 is the calendar type in force</extracomment>
        <translation>カレンダーの種類: %1</translation>
    </message>
    <message>
        <source>First Day Of Week</source>
        <translation>週の最初の曜日</translation>
    </message>
    <message>
        <source>FirstDayOfWeek is %1</source>
        <extracomment>%1 is the weekday the weeks begin with</extracomment>
        <translation>週の最初の曜日: %1</translation>
    </message>
    <message>
        <source>First Month Of Year</source>
        <translation>年の最初の月</translation>
    </message>
    <message>
        <source>FirstMonthOfYear is %1</source>
        <extracomment>%1 is the month the year begins with</extracomment>
        <translation>年の最初の月: %1</translation>
    </message>
    <message>
        <source>Length Of Fiscal Months</source>
        <translation>会計月の長さ</translation>
    </message>
    <message>
        <source>LengthOfFiscalMonth is %1</source>
        <extracomment>%1 is the fiscal month layout (4-4-5, 13x4, ...)</extracomment>
        <translation>会計月の長さ: %1</translation>
    </message>
    <message>
        <source>First Week In Year</source>
        <translation>年の最初の週</translation>
    </message>
    <message>
        <source>FirstWeekInYear is %1</source>
        <extracomment>%1 is the rule for the year&apos;s first week</extracomment>
        <translation>年の最初の週: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Date selected is out of range for Orvanta Calendar</source>
        <translation>選択された日付は Orvanta Calendar の範囲外です</translation>
    </message>
</context>
<context>
    <name>MonthList</name>
    <message>
        <source>1st Period</source>
        <translation>第1期</translation>
    </message>
    <message>
        <source>2nd Period</source>
        <translation>第2期</translation>
    </message>
    <message>
        <source>3rd Period</source>
        <translation>第3期</translation>
    </message>
    <message>
        <source>4th Period</source>
        <translation>第4期</translation>
    </message>
    <message>
        <source>5th Period</source>
        <translation>第5期</translation>
    </message>
    <message>
        <source>6th Period</source>
        <translation>第6期</translation>
    </message>
    <message>
        <source>7th Period</source>
        <translation>第7期</translation>
    </message>
    <message>
        <source>8th Period</source>
        <translation>第8期</translation>
    </message>
    <message>
        <source>9th Period</source>
        <translation>第9期</translation>
    </message>
    <message>
        <source>10th Period</source>
        <translation>第10期</translation>
    </message>
    <message>
        <source>11th Period</source>
        <translation>第11期</translation>
    </message>
    <message>
        <source>12th Period</source>
        <translation>第12期</translation>
    </message>
    <message>
        <source>13th Period</source>
        <translation>第13期</translation>
    </message>
</context>
<context>
    <name>OptionNames</name>
    <message>
        <source>Fiscal</source>
        <translation>会計</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>通常</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Type of Calendar:</source>
        <translation>カレンダーの種類:</translation>
    </message>
    <message>
        <source>First Day of the Week:</source>
        <translation>週の最初の曜日:</translation>
    </message>
    <message>
        <source>First Month of the Year:</source>
        <translation>年の最初の月:</translation>
    </message>
    <message>
        <source>Length of Fiscal Months:</source>
        <translation>会計月の長さ:</translation>
    </message>
    <message>
        <source>First Week minimum days:</source>
        <translation>最初の週の最少日数:</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>コンテキスト メニュー</translation>
    </message>
    <message>
        <source>YearSpan</source>
        <translation>年の範囲</translation>
    </message>
    <message>
        <source>Month Range</source>
        <translation>月の範囲</translation>
    </message>
    <message>
        <source>Holidays:</source>
        <translation>休日:</translation>
    </message>
    <message>
        <source>1+ days</source>
        <translation>1日以上</translation>
    </message>
    <message>
        <source>2+ days</source>
        <translation>2日以上</translation>
    </message>
    <message>
        <source>3+ days </source>
        <translation>3日以上</translation>
    </message>
    <message>
        <source>4+ days</source>
        <translation>4日以上</translation>
    </message>
    <message>
        <source>5+ days </source>
        <translation>5日以上</translation>
    </message>
    <message>
        <source>6+ days </source>
        <translation>6日以上</translation>
    </message>
    <message>
        <source>7   days </source>
        <translation>7日</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Holidays Only</source>
        <translation>休日のみ</translation>
    </message>
    <message>
        <source>Options Only</source>
        <translation>オプションのみ</translation>
    </message>
    <message>
        <source>Both </source>
        <translation>両方</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the name of an option&apos;s value</extracomment>
        <translation>%1 (既定)</translation>
    </message>
    <message>
        <source>Hilite Holidays</source>
        <translation>休日を強調表示</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>日付の統計を表示</translation>
    </message>
    <message>
        <source>Skip To Same Day Number</source>
        <translation>同じ日にちへ移動</translation>
    </message>
    <message>
        <source>Show Week Numbers</source>
        <translation>週番号を表示</translation>
    </message>
    <message>
        <source>Show Today</source>
        <translation>今日を表示</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Property Pages</source>
        <translation>プロパティ ページ</translation>
    </message>
</context>
</TS>
