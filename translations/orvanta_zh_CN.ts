<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvanta Calendar</source>
        <translation>关于 Orvanta Calendar</translation>
    </message>
    <message>
        <source>Orvanta Calendar ActiveX Control</source>
        <translation>Orvanta Calendar ActiveX 控件</translation>
    </message>
    <message>
        <source>A month calendar for forms: pick a day with the mouse or the keys and read its week, month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days and holidays of your own.</source>
        <translation>用于窗体的月历：用鼠标或键盘选择一天，即可查看它在常规日历或财务日历中的周、月、季度和年度数据，周末和节假日均可自行设定。</translation>
    </message>
    <message>
        <source>This software is provided as is, without warranty of any kind.</source>
        <translation>本软件按原样提供，不附带任何形式的担保。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Week numbers</source>
        <translation>周数</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of a week of the year</extracomment>
        <translation>第 %1 周</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>节假日</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>outside the month</source>
        <translation>不在本月</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Skip Months Up/Down</source>
        <translation>向前或向后翻月</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Select Month to display</source>
        <translation>选择要显示的月份</translation>
    </message>
    <message>
        <source>Skip Years Up/Down</source>
        <translation>向前或向后翻年</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Select Year to display</source>
        <translation>选择要显示的年份</translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>系统颜色</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Hilite Holidays</source>
        <translation>突出显示节假日</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>显示日期统计</translation>
    </message>
    <message>
        <source>Skip To Same Day #</source>
        <translation>跳至相同日号</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>%1 is a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1是周末</translation>
    </message>
    <message>
        <source>%1 is not a Weekend Day</source>
        <extracomment>%1 is a weekday</extracomment>
        <translation>%1不是周末</translation>
    </message>
    <message>
        <source>%1 is a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1是每年的节假日</translation>
    </message>
    <message>
        <source>%1 is not a Standard Holiday</source>
        <extracomment>%1 is a day of every year as the holiday list writes it: month/day</extracomment>
        <translation>%1不是每年的节假日</translation>
    </message>
    <message>
        <source>%1 is a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1是%2年的节假日</translation>
    </message>
    <message>
        <source>%1 is not a %2 Holiday</source>
        <extracomment>%1 is a day as the holiday list writes it (month/day), %2 its year</extracomment>
        <translation>%1不是%2年的节假日</translation>
    </message>
    <message>
        <source>Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date</extracomment>
        <translation>节假日：%1 %2</translation>
    </message>
    <message>
        <source>Non-Holiday: %1 %2</source>
        <extracomment>%1 is a weekday, %2 its date; none of the day&apos;s marks is set</extracomment>
        <translation>非节假日：%1 %2</translation>
    </message>
    <message>
        <source>1+ Days</source>
        <translation>1天以上</translation>
    </message>
    <message>
        <source>2+ Days</source>
        <translation>2天以上</translation>
    </message>
    <message>
        <source>3+ Days</source>
        <translation>3天以上</translation>
    </message>
    <message>
        <source>4+ Days</source>
        <translation>4天以上</translation>
    </message>
    <message>
        <source>5+ Days</source>
        <translation>5天以上</translation>
    </message>
    <message>
        <source>6+ Days</source>
        <translation>6天以上</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>1+ Days </source>
        <translation>1天以上</translation>
    </message>
    <message>
        <source>7    Days</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>Calendar Type</source>
        <translation>日历类型</translation>
    </message>
    <message>
        <source>CalendarType is %1</source>
        <extracomment>%1 is the calendar type in force</extracomment>
        <translation>日历类型：%1</translation>
    </message>
    <message>
        <source>First Day Of Week</source>
        <translation>每周第一天</translation>
    </message>
    <message>
        <source>FirstDayOfWeek is %1</source>
        <extracomment>%1 is the weekday the weeks begin with</extracomment>
        <translation>每周第一天：%1</translation>
    </message>
    <message>
        <source>First Month Of Year</source>
        <translation>每年第一个月</translation>
    </message>
    <message>
        <source>FirstMonthOfYear is %1</source>
        <extracomment>%1 is the month the year begins with</extracomment>
        <translation>每年第一个月：%1</translation>
    </message>
    <message>
        <source>Length Of Fiscal Months</source>
        <translation>财务月长度</translation>
    </message>
    <message>
        <source>LengthOfFiscalMonth is %1</source>
        <extracomment>%1 is the fiscal month layout (4-4-5, 13x4, ...)</extracomment>
        <translation>财务月长度：%1</translation>
    </message>
    <message>
        <source>First Week In Year</source>
        <translation>每年第一周</translation>
    </message>
    <message>
        <source>FirstWeekInYear is %1</source>
        <extracomment>%1 is the rule for the year&apos;s first week</extracomment>
        <translation>每年第一周：%1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Date selected is out of range for Orvanta Calendar</source>
        <translation>所选日期超出 Orvanta Calendar 的范围</translation>
    </message>
</context>
<context>
    <name>MonthList</name>
    <message>
        <source>1st Period</source>
        <translation>第 1 期</translation>
    </message>
    <message>
        <source>2nd Period</source>
        <translation>第 2 期</translation>
    </message>
    <message>
        <source>3rd Period</source>
        <translation>第 3 期</translation>
    </message>
    <message>
        <source>4th Period</source>
        <translation>第 4 期</translation>
    </message>
    <message>
        <source>5th Period</source>
        <translation>第 5 期</translation>
    </message>
    <message>
        <source>6th Period</source>
        <translation>第 6 期</translation>
    </message>
    <message>
        <source>7th Period</source>
        <translation>第 7 期</translation>
    </message>
    <message>
        <source>8th Period</source>
        <translation>第 8 期</translation>
    </message>
    <message>
        <source>9th Period</source>
        <translation>第 9 期</translation>
    </message>
    <message>
        <source>10th Period</source>
        <translation>第 10 期</translation>
    </message>
    <message>
        <source>11th Period</source>
        <translation>第 11 期</translation>
    </message>
    <message>
        <source>12th Period</source>
        <translation>第 12 期</translation>
    </message>
    <message>
        <source>13th Period</source>
        <translation>第 13 期</translation>
    </message>
</context>
<context>
    <name>OptionNames</name>
    <message>
        <source>Fiscal</source>
        <translation>财务</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Type of Calendar:</source>
        <translation>日历类型：</translation>
    </message>
    <message>
        <source>First Day of the Week:</source>
        <translation>每周第一天：</translation>
    </message>
    <message>
        <source>First Month of the Year:</source>
        <translation>每年第一个月：</translation>
    </message>
    <message>
        <source>Length of Fiscal Months:</source>
        <translation>财务月长度：</translation>
    </message>
    <message>
        <source>First Week minimum days:</source>
        <translation>第一周最少天数：</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>右键菜单</translation>
    </message>
    <message>
        <source>YearSpan</source>
        <translation>年份跨度</translation>
    </message>
    <message>
        <source>Month Range</source>
        <translation>月份范围</translation>
    </message>
    <message>
        <source>Holidays:</source>
        <translation>节假日：</translation>
    </message>
    <message>
        <source>1+ days</source>
        <translation>1天以上</translation>
    </message>
    <message>
        <source>2+ days</source>
        <translation>2天以上</translation>
    </message>
    <message>
        <source>3+ days </source>
        <translation>3天以上</translation>
    </message>
    <message>
        <source>4+ days</source>
        <translation>4天以上</translation>
    </message>
    <message>
        <source>5+ days </source>
        <translation>5天以上</translation>
    </message>
    <message>
        <source>6+ days </source>
        <translation>6天以上</translation>
    </message>
    <message>
        <source>7   days </source>
        <translation>7天</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Holidays Only</source>
        <translation>仅节假日</translation>
    </message>
    <message>
        <source>Options Only</source>
        <translation>仅选项</translation>
    </message>
    <message>
        <source>Both </source>
        <translation>两者</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the name of an option&apos;s value</extracomment>
        <translation>%1（默认）</translation>
    </message>
    <message>
        <source>Hilite Holidays</source>
        <translation>突出显示节假日</translation>
    </message>
    <message>
        <source>Show Date Statistics</source>
        <translation>显示日期统计</translation>
    </message>
    <message>
        <source>Skip To Same Day Number</source>
        <translation>跳至相同日号</translation>
    </message>
    <message>
        <source>Show Week Numbers</source>
        <translation>显示周数</translation>
    </message>
    <message>
        <source>Show Today</source>
        <translation>显示今天</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Property Pages</source>
        <translation>属性页</translation>
    </message>
</context>
</TS>
