<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Показывает справку вместе с общими параметрами Qt.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>%n страниц</source>
        <comment>pages in all</comment>
        <translation>
            <numerusform>%n страница</numerusform>
            <numerusform>%n страницы</numerusform>
            <numerusform>%n страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n листов</source>
        <comment>worksheets</comment>
        <translation>
            <numerusform>%n лист</numerusform>
            <numerusform>%n листа</numerusform>
            <numerusform>%n листов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n страницах</source>
        <comment>the key takes that many pages</comment>
        <translation>
            <numerusform>%n странице</numerusform>
            <numerusform>%n страницах</numerusform>
            <numerusform>%n страницах</numerusform>
        </translation>
    </message>
</context>
</TS>
