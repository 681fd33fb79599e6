<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>варианты как ОТ-ДО или один номер, %1, первый не больше последнего</source>
        <translation>variants as FROM-TO or one number, %1, the first no larger than the last</translation>
    </message>
    <message>
        <source>от 0 до %1</source>
        <translation>0 to %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Запускает в режиме проектора: во весь экран, содержимое окна в наибольшем помещающемся масштабе. F11 выходит из него.</source>
        <translation>Starts in the projector view: full screen, the window&apos;s content at the largest zoom that fits. F11 leaves it.</translation>
    </message>
    <message>
        <source>Рисует окно в этом масштабе, %1 процентов; масштаб, который не помещается на экране, уменьшается до помещающегося, с примечанием.</source>
        <translation>Draws the window at this zoom, %1 per cent; a zoom that does not fit the screen is reduced to one that does, with a note.</translation>
    </message>
    <message>
        <source>проценты</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>масштаб в процентах, %1</source>
        <translation>a zoom in per cent, %1</translation>
    </message>
    <message>
        <source>Вариант программы, который показывает окно, %1; 0, по умолчанию, — исходная программа. С --output вместо этого записывает лист варианта и его ключ.</source>
        <translation>The variant of the program that the window shows, %1; 0, the default, is the program as designed. With --output, writes the variant&apos;s sheet and its key instead.</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>number</translation>
    </message>
    <message>
        <source>номер варианта, %1</source>
        <translation>a variant number, %1</translation>
    </message>
    <message>
        <source>Записывает листы заданий этих вариантов, по странице A4 на каждый, и ключ с ответами после них в PDF-файл, названный в --output, не открывая окна.</source>
        <translation>Writes the worksheets of these variants, one A4 page each, and the answer key after them into the PDF file that --output names, without opening a window.</translation>
    </message>
    <message>
        <source>от-до</source>
        <translation>from-to</translation>
    </message>
    <message>
        <source>Записывает только ключ с ответами этих вариантов, без листов учеников, в PDF-файл, названный в --output.</source>
        <translation>Writes the answer key of these variants alone, without the pupils&apos; sheets, into the PDF file that --output names.</translation>
    </message>
    <message>
        <source>PDF-файл, который записывают --sheets или --variant; существующий заменяется.</source>
        <translation>The PDF file that --sheets or --variant writes; one that exists is replaced.</translation>
    </message>
    <message>
        <source>файл.pdf</source>
        <translation>file.pdf</translation>
    </message>
    <message>
        <source>имя PDF-файла, оканчивающееся на .pdf</source>
        <translation>the name of a PDF file, ending in .pdf</translation>
    </message>
    <message>
        <source>Язык окна и листов, %1; без него — язык системы или русский, если язык системы не из их числа.</source>
        <translation>The language of the window and the sheets, %1; without it the system&apos;s, or Russian where the system&apos;s is none of these.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>язык, %1</source>
        <translation>a language, %1</translation>
    </message>
    <message>
        <source>Не добавляет к листам ключ с ответами.</source>
        <translation>Leaves the answer key out of the sheets.</translation>
    </message>
    <message>
        <source>Даёт каждому листу чистую оборотную сторону, для двусторонней печати.</source>
        <translation>Gives each sheet a blank back, for printing on both sides.</translation>
    </message>
    <message>
        <source>--sheets, --key и --variant называют варианты дважды: укажите один из них</source>
        <translation>--sheets, --key and --variant name the variants twice: give one of them</translation>
    </message>
    <message>
        <source>--key записывает только ключ: с --no-key не осталось бы ничего</source>
        <translation>--key writes the key alone: --no-key would leave nothing</translation>
    </message>
    <message>
        <source>--%1 записывает PDF-файл: назовите его в --output=ФАЙЛ.pdf</source>
        <translation>--%1 writes a PDF file: name it with --output=FILE.pdf</translation>
    </message>
    <message>
        <source>--output нужны варианты для записи: --sheets=ОТ-ДО, --key=ОТ-ДО или --variant=N</source>
        <translation>--output needs the variants to write: --sheets=FROM-TO, --key=FROM-TO or --variant=N</translation>
    </message>
    <message>
        <source>Работает на этом модуле платформы Qt.</source>
        <translation>Runs on this Qt platform plugin.</translation>
    </message>
    <message>
        <source>Загружает модули платформы из этой папки.</source>
        <translation>Loads platform plugins from this folder.</translation>
    </message>
    <message>
        <source>Берёт эту тему платформы.</source>
        <translation>Takes this platform theme.</translation>
    </message>
    <message>
        <source>Загружает этот общий модуль.</source>
        <translation>Loads this generic plugin.</translation>
    </message>
    <message>
        <source>Открывает этот дисплей X.</source>
        <translation>Opens this X display.</translation>
    </message>
    <message>
        <source>Размещает окно по геометрии X.</source>
        <translation>Places the window by an X geometry.</translation>
    </message>
    <message>
        <source>Задаёт заголовок окна.</source>
        <translation>Titles the window.</translation>
    </message>
    <message>
        <source>Даёт окну этот значок.</source>
        <translation>Gives the window this icon.</translation>
    </message>
    <message>
        <source>Задаёт класс ресурсов X окна.</source>
        <translation>Names the window&apos;s X resource class.</translation>
    </message>
    <message>
        <source>Рисует с этим визуалом X.</source>
        <translation>Draws with this X visual.</translation>
    </message>
    <message>
        <source>Рисует в этом стиле виджетов.</source>
        <translation>Draws in this widget style.</translation>
    </message>
    <message>
        <source>Применяет эту таблицу стилей.</source>
        <translation>Applies this style sheet.</translation>
    </message>
    <message>
        <source>Восстанавливает этот сеанс.</source>
        <translation>Restores this session.</translation>
    </message>
    <message>
        <source>Включает отладчик QML.</source>
        <translation>Enables the QML debugger.</translation>
    </message>
    <message>
        <source>Располагает элементы справа налево.</source>
        <translation>Lays out from right to left.</translation>
    </message>
    <message>
        <source>Выводит, сколько виджетов создано и сколько осталось в конце.</source>
        <translation>Prints how many widgets were made and left at the end.</translation>
    </message>
    <message>
        <source>Загружает библиотеку тестирования.</source>
        <translation>Loads the testability library.</translation>
    </message>
    <message>
        <source>Никогда не захватывает указатель и клавиатуру.</source>
        <translation>Never grabs the pointer or the keyboard.</translation>
    </message>
    <message>
        <source>Захватывает указатель и клавиатуру даже под отладчиком.</source>
        <translation>Grabs the pointer and the keyboard even under a debugger.</translation>
    </message>
    <message>
        <source>Пошаговая анимация программы обмена половин массива</source>
        <translation>Step-by-step animation of an array half-swap program</translation>
    </message>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Параметры Qt, описанные в справке, записанной в файл (%1 --help-all &gt; help.txt): %2.</source>
        <translation>Qt&apos;s options, described in the help written to a file (%1 --help-all &gt; help.txt): %2.</translation>
    </message>
    <message>
        <source>%1: %2
Подробности: &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>аргумент %1 не является текстом в кодировке этой системы: файл под таким именем записать нельзя</source>
        <translation>argument %1 is no text in this system&apos;s encoding: a file cannot be written under that name as given</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>%1 указан дважды: укажите его один раз</source>
        <translation>%1 is given twice: give it once</translation>
    </message>
    <message>
        <source>недопустимое значение %1 для &apos;--%2&apos;: допускается %3</source>
        <translation>invalid value %1 for &apos;--%2&apos;: it takes %3</translation>
    </message>
    <message>
        <source>%1: масштаб %2% не помещается на экране; окно открывается в масштабе %3%
</source>
        <translation>%1: a zoom of %2% does not fit the screen; the window opens at %3%
</translation>
    </message>
    <message>
        <source>%1: не удаётся записать &apos;%2&apos;: %3
</source>
        <translation>%1: cannot write &apos;%2&apos;: %3
</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go to step 1</source>
        <translation>Go to step 1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Press the focused button</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Projector view</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom back</source>
        <translation>Zoom back</translation>
    </message>
    <message>
        <source>Листы</source>
        <translation>Sheets</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>Введите прогноз: чему будет равен A[%1] в конце программы</source>
        <translation>Enter your prediction: what will A[%1] be at the end of the program</translation>
    </message>
    <message>
        <source>прогноз A[%1]</source>
        <translation>prediction A[%1]</translation>
    </message>
    <message>
        <source>Ответ проверяется в конце программы</source>
        <translation>The answer is checked at the end of the program</translation>
    </message>
    <message>
        <source>Все ответы верны!</source>
        <translation>All the answers are right!</translation>
    </message>
    <message>
        <source>Верно %1 из %2</source>
        <translation>%1 of %2 right</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Displays help, including generic Qt options.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Полуобмен · обработка массивов</source>
        <translation>Half-swap · processing arrays</translation>
    </message>
    <message>
        <source>Фамилия, имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Задание 1</source>
        <translation>Task 1</translation>
    </message>
    <message>
        <source>Определите, чему будут равны элементы массива A после выполнения программы. Впишите их в клетки.</source>
        <translation>Work out what the elements of the array A will be after the program has run. Write them in the cells.</translation>
    </message>
    <message>
        <source>Задание 2</source>
        <translation>Task 2</translation>
    </message>
    <message>
        <source>Что будет на экране? Запишите обе строки в клетки под программой, по одному знаку в клетку; пробел — пустая клетка.</source>
        <translation>What will the screen show? Write both lines in the cells below the program, one character per cell; a space is an empty cell.</translation>
    </message>
    <message>
        <source>Задание 3</source>
        <translation>Task 3</translation>
    </message>
    <message>
        <source>Заполните трассировку цикла в строках 11–16 (шаги %1–%2): номер строки, которую выполняет шаг, и значения, которые он записывает или читает.</source>
        <translation>Complete the trace table of the loop in lines 11–16 (steps %1–%2): the number of the line that each step runs, and the values it writes or reads.</translation>
    </message>
    <message>
        <source>Трассировка</source>
        <translation>Trace table</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Сохранить листы</source>
        <translation>Save the worksheets</translation>
    </message>
    <message>
        <source>Листы для учеников</source>
        <translation>Worksheets for the pupils</translation>
    </message>
    <message>
        <source>Первый вариант</source>
        <translation>First variant</translation>
    </message>
    <message>
        <source>Последний вариант</source>
        <translation>Last variant</translation>
    </message>
    <message>
        <source>Варианты &amp;с</source>
        <translation>&amp;Variants from</translation>
    </message>
    <message>
        <source>&amp;по</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>что будет записано</source>
        <translation>what will be written</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Первый вариант больше последнего: записывать нечего.</source>
        <translation>The first variant is above the last: there is nothing to write.</translation>
    </message>
    <message numerus="yes">
        <source>%n страниц</source>
        <comment>pages in all</comment>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n листов</source>
        <comment>worksheets</comment>
        <translation>
            <numerusform>%n worksheet</numerusform>
            <numerusform>%n worksheets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, без ключа</source>
        <translation>%1: %2, no key</translation>
    </message>
    <message numerus="yes">
        <source>%n страницах</source>
        <comment>the key takes that many pages</comment>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Листы не записаны</source>
        <translation>Worksheets not saved</translation>
    </message>
    <message>
        <source>Не удалось составить PDF.</source>
        <translation>The PDF could not be made.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1».

%2</source>
        <translation>Could not write the file “%1”.

%2</translation>
    </message>
    <message>
        <source>номер варианта, от 0 до %1</source>
        <translation>variant number, 0 to %1</translation>
    </message>
    <message>
        <source>Варианты %1–%2</source>
        <translation>Variants %1–%2</translation>
    </message>
    <message>
        <source>В трассировке:</source>
        <translation>In the trace table:</translation>
    </message>
    <message>
        <source>записано: жирным, в чёрной рамке, на жёлтом</source>
        <translation>written: bold, in a black frame, on yellow</translation>
    </message>
    <message>
        <source>прочитано: без рамки, на оранжевом</source>
        <translation>read: no frame, on orange</translation>
    </message>
    <message>
        <source>Массив A после выполнения</source>
        <translation>Array A after the run</translation>
    </message>
    <message>
        <source>%1 · трассировка, шаги %2–%3</source>
        <translation>%1 · trace table, steps %2–%3</translation>
    </message>
    <message>
        <source>вариант %1</source>
        <translation>variant %1</translation>
    </message>
    <message>
        <source>варианты %1–%2</source>
        <translation>variants %1–%2</translation>
    </message>
    <message>
        <source>Полуобмен: ответы, %1</source>
        <translation>Half-swap: answers, %1</translation>
    </message>
    <message>
        <source>Полуобмен: %1</source>
        <translation>Half-swap: %1</translation>
    </message>
    <message>
        <source>Листы и ключ с ответами</source>
        <translation>Worksheets and the answer key</translation>
    </message>
    <message>
        <source>Только листы</source>
        <translation>Worksheets only</translation>
    </message>
    <message>
        <source>Только ключ с ответами</source>
        <translation>The answer key only</translation>
    </message>
    <message>
        <source>Что записать</source>
        <translation>What to write</translation>
    </message>
    <message>
        <source>&amp;Записать:</source>
        <translation>&amp;Write:</translation>
    </message>
    <message>
        <source>Для &amp;двусторонней печати: оборот каждого листа чистый</source>
        <translation>For &amp;double-sided printing: the back of each sheet blank</translation>
    </message>
    <message>
        <source>Для двусторонней печати</source>
        <translation>For double-sided printing</translation>
    </message>
    <message>
        <source>ключ на %1</source>
        <translation>the key on %1</translation>
    </message>
    <message>
        <source>%1: только %2</source>
        <translation>%1: only %2</translation>
    </message>
    <message>
        <source> с чистым оборотом</source>
        <translation> with blank backs</translation>
    </message>
    <message>
        <source>, пустая страница</source>
        <translation>, a blank page</translation>
    </message>
    <message>
        <source>%1: %2 и %3</source>
        <translation>%1: %2 and %3</translation>
    </message>
    <message>
        <source>Листы записываются…</source>
        <translation>Writing the worksheets…</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Результат ученика</source>
        <translation>Pupil’s result</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>the result&apos;s date</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Программа выполнена до конца (шагов: %1)</source>
        <translation>The program ran to its end (%1 steps)</translation>
    </message>
    <message>
        <source>Программа остановлена на шаге %1 из %2</source>
        <translation>The program stopped at step %1 of %2</translation>
    </message>
    <message>
        <source>верно: со знаком √, на зелёном</source>
        <translation>right: with a √, on green</translation>
    </message>
    <message>
        <source>неверно: в чёрной рамке, на красном; в скобках верный ответ, «—» — там ничего нет</source>
        <translation>wrong: in a black frame, on red; the right answer in brackets, “—” where there is nothing</translation>
    </message>
    <message>
        <source>Полуобмен: результат, вариант %1, %2</source>
        <translation>Half-swap: result, variant %1, %2</translation>
    </message>
    <message>
        <source>Сохранить результат</source>
        <translation>Save the result</translation>
    </message>
    <message>
        <source>Имя и фамилия</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Имя и фамилия:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>В трассировке ещё нет проверенных ответов.</source>
        <translation>The trace has no judged answers yet.</translation>
    </message>
    <message>
        <source>Впишите имя и фамилию: они будут в результате.</source>
        <translation>Type your name: the result will bear it.</translation>
    </message>
    <message>
        <source>Вариант %1: %2</source>
        <translation>Variant %1: %2</translation>
    </message>
    <message>
        <source>Результат не записан</source>
        <translation>The result was not saved</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>прогноз %1</source>
        <translation>prediction %1</translation>
    </message>
    <message>
        <source>, верно</source>
        <translation>, right</translation>
    </message>
    <message>
        <source>, неверно</source>
        <translation>, wrong</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>; перевод строки</source>
        <translation>; line break</translation>
    </message>
    <message>
        <source>; на экран: </source>
        <translation>; to the screen: </translation>
    </message>
    <message>
        <source>; A[%1]: неверно, %2, а не %3</source>
        <translation>; A[%1]: wrong, %2, not %3</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Обработка массивов. Полуобмен.</source>
        <translation>Processing arrays. Half-swap.</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Массив А:</source>
        <translation>Array A:</translation>
    </message>
    <message>
        <source>Память:</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Screen:</translation>
    </message>
    <message>
        <source>Полуобмен: учебная программа</source>
        <translation>Half-swap: a teaching program</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Задание: определить чему окажутся равны элементы этого массива.</source>
        <translation>Task: work out what the elements of this array will be.</translation>
    </message>
    <message>
        <source>Скопировать текст программы</source>
        <translation>Copy the program&apos;s text</translation>
    </message>
    <message>
        <source>I:</source>
        <translation>I:</translation>
    </message>
    <message>
        <source>Tahoma</source>
        <translation>Tahoma</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>K:</source>
        <translation>K:</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>?!</source>
        <translation>?!</translation>
    </message>
    <message>
        <source>A[0]</source>
        <translation>A[0]</translation>
    </message>
    <message>
        <source>Courier New</source>
        <translation>Courier New</translation>
    </message>
    <message>
        <source>A[1]</source>
        <translation>A[1]</translation>
    </message>
    <message>
        <source>A[2]</source>
        <translation>A[2]</translation>
    </message>
    <message>
        <source>A[3]</source>
        <translation>A[3]</translation>
    </message>
    <message>
        <source>A[4]</source>
        <translation>A[4]</translation>
    </message>
    <message>
        <source>A[5]</source>
        <translation>A[5]</translation>
    </message>
    <message>
        <source>A[6]</source>
        <translation>A[6]</translation>
    </message>
    <message>
        <source>A[7]</source>
        <translation>A[7]</translation>
    </message>
    <message>
        <source>A[8]</source>
        <translation>A[8]</translation>
    </message>
    <message>
        <source>A[9]</source>
        <translation>A[9]</translation>
    </message>
    <message>
        <source>A[10]</source>
        <translation>A[10]</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>:/glyphs/start.bmp</source>
        <translation>:/glyphs/start.bmp</translation>
    </message>
    <message>
        <source>:/glyphs/next.bmp</source>
        <translation>:/glyphs/next.bmp</translation>
    </message>
    <message>
        <source>:/glyphs/stop.bmp</source>
        <translation>:/glyphs/stop.bmp</translation>
    </message>
    <message>
        <source>:/glyphs/auto.bmp</source>
        <translation>:/glyphs/auto.bmp</translation>
    </message>
    <message>
        <source>:/glyphs/pause.bmp</source>
        <translation>:/glyphs/pause.bmp</translation>
    </message>
    <message>
        <source>:/glyphs/back.bmp</source>
        <translation>:/glyphs/back.bmp</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>записано</source>
        <translation>written</translation>
    </message>
    <message>
        <source>прочитано</source>
        <translation>read</translation>
    </message>
    <message>
        <source>не задействовано</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>Верно %1 из %2</source>
        <translation>%1 of %2 right</translation>
    </message>
    <message>
        <source>%1: верно</source>
        <translation>%1: right</translation>
    </message>
    <message>
        <source>%1: неверно, %2, а не %3</source>
        <translation>%1: wrong, %2, not %3</translation>
    </message>
    <message>
        <source>%1: неверно, шаг его не меняет, а не %2</source>
        <translation>%1: wrong, the step does not change it, not %2</translation>
    </message>
    <message>
        <source>экран: верно</source>
        <translation>screen: right</translation>
    </message>
    <message>
        <source>перевод строки</source>
        <translation>line break</translation>
    </message>
    <message>
        <source>ничего</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>экран: неверно, %1, а не %2</source>
        <translation>screen: wrong, %1, not %2</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source> перевод строки </source>
        <translation> line break </translation>
    </message>
    <message>
        <source>%1: %2; верно</source>
        <translation>%1: %2; right</translation>
    </message>
    <message>
        <source>%1: пусто</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>%1: прогноз %2</source>
        <translation>%1: prediction %2</translation>
    </message>
    <message>
        <source>%1: шаг %2 уже проверил ответ, другого не принимает; Return — Next</source>
        <translation>%1: step %2 has checked the answer already and takes no other; Return — Next</translation>
    </message>
    <message>
        <source>%1: впишите, что выведет шаг %2 (Shift+Return — перевод строки); Return — Next</source>
        <translation>%1: type what step %2 will print (Shift+Return — a line break); Return — Next</translation>
    </message>
    <message>
        <source>%1: впишите, что шаг %2 запишет в %1; Return — Next</source>
        <translation>%1: type what step %2 will write into %1; Return — Next</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>шаг %1</source>
        <translation>step %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Трассировка</source>
        <translation>Trace table</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Вариант программы, 0–%1: у каждого ученика свои числа. Меняется между запусками; 0 — программа урока</source>
        <translation>The program&apos;s variant, 0–%1: each pupil gets numbers of their own. It changes between runs; 0 is the lesson&apos;s program</translation>
    </message>
    <message>
        <source>Листы…</source>
        <translation>Sheets…</translation>
    </message>
    <message>
        <source>Программа закончена...</source>
        <translation>Program finished...</translation>
    </message>
    <message>
        <source>не задано</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>цикл в работе</source>
        <translation>loop at work</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Язык окна и листов; меняется между запусками</source>
        <translation>The language of the window and the worksheets; it changes between runs</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>%1, вариант %2</source>
        <translation>%1, variant %2</translation>
    </message>
    <message>
        <source>Нет варианта %1: номера от %2 до %3</source>
        <translation>No variant %1: the numbers go from %2 to %3</translation>
    </message>
    <message>
        <source>Результат…</source>
        <translation>Result…</translation>
    </message>
    <message>
        <source>Результат ученика в PDF: имя, вариант, дата, счёт и трассировка с проверенными ответами</source>
        <translation>The pupil’s result as a PDF: name, variant, date, count and the trace with the judged answers</translation>
    </message>
</context>
</TS>
