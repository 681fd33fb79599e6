<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>варианты как ОТ-ДО или один номер, %1, первый не больше последнего</source>
        <translation>варіанти як ВІД-ДО або один номер, %1, перший не більший за останній</translation>
    </message>
    <message>
        <source>от 0 до %1</source>
        <translation>від 0 до %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>Запускает в режиме проектора: во весь экран, содержимое окна в наибольшем помещающемся масштабе. F11 выходит из него.</source>
        <translation>Запускає в режимі проектора: на весь екран, вміст вікна в найбільшому масштабі, що вміщується. F11 виходить із нього.</translation>
    </message>
    <message>
        <source>Рисует окно в этом масштабе, %1 процентов; масштаб, который не помещается на экране, уменьшается до помещающегося, с примечанием.</source>
        <translation>Малює вікно в цьому масштабі, %1 відсотків; масштаб, що не вміщується на екрані, зменшується до того, що вміщується, з приміткою.</translation>
    </message>
    <message>
        <source>проценты</source>
        <translation>відсотки</translation>
    </message>
    <message>
        <source>масштаб в процентах, %1</source>
        <translation>масштаб у відсотках, %1</translation>
    </message>
    <message>
        <source>Вариант программы, который показывает окно, %1; 0, по умолчанию, — исходная программа. С --output вместо этого записывает лист варианта и его ключ.</source>
        <translation>Варіант програми, який показує вікно, %1; 0, за замовчуванням, — початкова програма. З --output натомість записує аркуш варіанта та його ключ.</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>номер варианта, %1</source>
        <translation>номер варіанта, %1</translation>
    </message>
    <message>
        <source>Записывает листы заданий этих вариантов, по странице A4 на каждый, и ключ с ответами после них в PDF-файл, названный в --output, не открывая окна.</source>
        <translation>Записує аркуші завдань цих варіантів, по сторінці A4 на кожен, і ключ із відповідями після них у PDF-файл, названий у --output, не відкриваючи вікна.</translation>
    </message>
    <message>
        <source>от-до</source>
        <translation>від-до</translation>
    </message>
    <message>
        <source>Записывает только ключ с ответами этих вариантов, без листов учеников, в PDF-файл, названный в --output.</source>
        <translation>Записує лише ключ із відповідями цих варіантів, без аркушів учнів, у PDF-файл, названий у --output.</translation>
    </message>
    <message>
        <source>PDF-файл, который записывают --sheets или --variant; существующий заменяется.</source>
        <translation>PDF-файл, який записують --sheets або --variant; наявний замінюється.</translation>
    </message>
    <message>
        <source>файл.pdf</source>
        <translation>файл.pdf</translation>
    </message>
    <message>
        <source>имя PDF-файла, оканчивающееся на .pdf</source>
        <translation>ім&apos;я PDF-файлу, що закінчується на .pdf</translation>
    </message>
    <message>
        <source>Язык окна и листов, %1; без него — язык системы или русский, если язык системы не из их числа.</source>
        <translation>Мова вікна та аркушів, %1; без нього — мова системи або російська, якщо мова системи не з їх числа.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>язык, %1</source>
        <translation>мову, %1</translation>
    </message>
    <message>
        <source>Не добавляет к листам ключ с ответами.</source>
        <translation>Не додає до аркушів ключ із відповідями.</translation>
    </message>
    <message>
        <source>Даёт каждому листу чистую оборотную сторону, для двусторонней печати.</source>
        <translation>Дає кожному аркушу чистий зворот, для двостороннього друку.</translation>
    </message>
    <message>
        <source>--sheets, --key и --variant называют варианты дважды: укажите один из них</source>
        <translation>--sheets, --key і --variant називають варіанти двічі: вкажіть один із них</translation>
    </message>
    <message>
        <source>--key записывает только ключ: с --no-key не осталось бы ничего</source>
        <translation>--key записує лише ключ: з --no-key не лишилося б нічого</translation>
    </message>
    <message>
        <source>--%1 записывает PDF-файл: назовите его в --output=ФАЙЛ.pdf</source>
        <translation>--%1 записує PDF-файл: назвіть його в --output=ФАЙЛ.pdf</translation>
    </message>
    <message>
        <source>--output нужны варианты для записи: --sheets=ОТ-ДО, --key=ОТ-ДО или --variant=N</source>
        <translation>--output потрібні варіанти для запису: --sheets=ВІД-ДО, --key=ВІД-ДО або --variant=N</translation>
    </message>
    <message>
        <source>Работает на этом модуле платформы Qt.</source>
        <translation>Працює на цьому модулі платформи Qt.</translation>
    </message>
    <message>
        <source>Загружает модули платформы из этой папки.</source>
        <translation>Завантажує модулі платформи з цієї теки.</translation>
    </message>
    <message>
        <source>Берёт эту тему платформы.</source>
        <translation>Бере цю тему платформи.</translation>
    </message>
    <message>
        <source>Загружает этот общий модуль.</source>
        <translation>Завантажує цей загальний модуль.</translation>
    </message>
    <message>
        <source>Открывает этот дисплей X.</source>
        <translation>Відкриває цей дисплей X.</translation>
    </message>
    <message>
        <source>Размещает окно по геометрии X.</source>
        <translation>Розміщує вікно за геометрією X.</translation>
    </message>
    <message>
        <source>Задаёт заголовок окна.</source>
        <translation>Задає заголовок вікна.</translation>
    </message>
    <message>
        <source>Даёт окну этот значок.</source>
        <translation>Дає вікну цей значок.</translation>
    </message>
    <message>
        <source>Задаёт класс ресурсов X окна.</source>
        <translation>Задає клас ресурсів X вікна.</translation>
    </message>
    <message>
        <source>Рисует с этим визуалом X.</source>
        <translation>Малює з цим візуалом X.</translation>
    </message>
    <message>
        <source>Рисует в этом стиле виджетов.</source>
        <translation>Малює в цьому стилі віджетів.</translation>
    </message>
    <message>
        <source>Применяет эту таблицу стилей.</source>
        <translation>Застосовує цю таблицю стилів.</translation>
    </message>
    <message>
        <source>Восстанавливает этот сеанс.</source>
        <translation>Відновлює цей сеанс.</translation>
    </message>
    <message>
        <source>Включает отладчик QML.</source>
        <translation>Вмикає налагоджувач QML.</translation>
    </message>
    <message>
        <source>Располагает элементы справа налево.</source>
        <translation>Розташовує елементи справа наліво.</translation>
    </message>
    <message>
        <source>Выводит, сколько виджетов создано и сколько осталось в конце.</source>
        <translation>Виводить, скільки віджетів створено і скільки лишилося в кінці.</translation>
    </message>
    <message>
        <source>Загружает библиотеку тестирования.</source>
        <translation>Завантажує бібліотеку тестування.</translation>
    </message>
    <message>
        <source>Никогда не захватывает указатель и клавиатуру.</source>
        <translation>Ніколи не захоплює вказівник і клавіатуру.</translation>
    </message>
    <message>
        <source>Захватывает указатель и клавиатуру даже под отладчиком.</source>
        <translation>Захоплює вказівник і клавіатуру навіть під налагоджувачем.</translation>
    </message>
    <message>
        <source>Пошаговая анимация программы обмена половин массива</source>
        <translation>Покрокова анімація програми обміну половин масиву</translation>
    </message>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Параметры Qt, описанные в справке, записанной в файл (%1 --help-all &gt; help.txt): %2.</source>
        <translation>Параметри Qt, описані в довідці, записаній у файл (%1 --help-all &gt; help.txt): %2.</translation>
    </message>
    <message>
        <source>%1: %2
Подробности: &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Докладніше: &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>аргумент %1 не является текстом в кодировке этой системы: файл под таким именем записать нельзя</source>
        <translation>аргумент %1 не є текстом у кодуванні цієї системи: файл під такою назвою записати не можна</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>зайвий аргумент %1</translation>
    </message>
    <message>
        <source>%1 указан дважды: укажите его один раз</source>
        <translation>%1 вказано двічі: вкажіть його один раз</translation>
    </message>
    <message>
        <source>недопустимое значение %1 для &apos;--%2&apos;: допускается %3</source>
        <translation>неприпустиме значення %1 для &apos;--%2&apos;: допускається %3</translation>
    </message>
    <message>
        <source>%1: масштаб %2% не помещается на экране; окно открывается в масштабе %3%
</source>
        <translation>%1: масштаб %2% не вміщується на екрані; вікно відкривається в масштабі %3%
</translation>
    </message>
    <message>
        <source>%1: не удаётся записать &apos;%2&apos;: %3
</source>
        <translation>%1: не вдається записати &apos;%2&apos;: %3
</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go to step 1</source>
        <translation>До кроку 1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Натиснути кнопку у фокусі</translation>
    </message>
    <message>
        <source>Projector view</source>
        <translation>Вигляд для проєктора</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Zoom back</source>
        <translation>Звичайний розмір</translation>
    </message>
    <message>
        <source>Листы</source>
        <translation>Аркуші</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>Введите прогноз: чему будет равен A[%1] в конце программы</source>
        <translation>Введіть прогноз: чому дорівнюватиме A[%1] наприкінці програми</translation>
    </message>
    <message>
        <source>прогноз A[%1]</source>
        <translation>прогноз A[%1]</translation>
    </message>
    <message>
        <source>Ответ проверяется в конце программы</source>
        <translation>Відповідь перевіряється наприкінці програми</translation>
    </message>
    <message>
        <source>Все ответы верны!</source>
        <translation>Усі відповіді правильні!</translation>
    </message>
    <message>
        <source>Верно %1 из %2</source>
        <translation>Правильно %1 з %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показує довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показує довідку разом із параметрами Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Показує довідку разом із загальними параметрами Qt.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Вариант %1</source>
        <translation>Варіант %1</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Полуобмен · обработка массивов</source>
        <translation>Напівобмін · обробка масивів</translation>
    </message>
    <message>
        <source>Фамилия, имя</source>
        <translation>Прізвище, ім’я</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Задание 1</source>
        <translation>Завдання 1</translation>
    </message>
    <message>
        <source>Определите, чему будут равны элементы массива A после выполнения программы. Впишите их в клетки.</source>
        <translation>Визначте, чому дорівнюватимуть елементи масиву A після виконання програми. Впишіть їх у клітинки.</translation>
    </message>
    <message>
        <source>Задание 2</source>
        <translation>Завдання 2</translation>
    </message>
    <message>
        <source>Что будет на экране? Запишите обе строки в клетки под программой, по одному знаку в клетку; пробел — пустая клетка.</source>
        <translation>Що буде на екрані? Запишіть обидва рядки в клітинки під програмою, по одному знаку в клітинку; пропуск — порожня клітинка.</translation>
    </message>
    <message>
        <source>Задание 3</source>
        <translation>Завдання 3</translation>
    </message>
    <message>
        <source>Заполните трассировку цикла в строках 11–16 (шаги %1–%2): номер строки, которую выполняет шаг, и значения, которые он записывает или читает.</source>
        <translation>Заповніть трасувальну таблицю циклу в рядках 11–16 (кроки %1–%2): номер рядка, який виконує крок, і значення, які він записує або читає.</translation>
    </message>
    <message>
        <source>Трассировка</source>
        <translation>Трасування</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Сохранить листы</source>
        <translation>Зберегти аркуші</translation>
    </message>
    <message>
        <source>Листы для учеников</source>
        <translation>Аркуші для учнів</translation>
    </message>
    <message>
        <source>Первый вариант</source>
        <translation>Перший варіант</translation>
    </message>
    <message>
        <source>Последний вариант</source>
        <translation>Останній варіант</translation>
    </message>
    <message>
        <source>Варианты &amp;с</source>
        <translation>Варіанти &amp;з</translation>
    </message>
    <message>
        <source>&amp;по</source>
        <translation>&amp;по</translation>
    </message>
    <message>
        <source>что будет записано</source>
        <translation>що буде записано</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Зберегти PDF…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Первый вариант больше последнего: записывать нечего.</source>
        <translation>Перший варіант більший за останній: записувати нічого.</translation>
    </message>
    <message numerus="yes">
        <source>%n страниц</source>
        <comment>pages in all</comment>
        <translation>
            <numerusform>%n сторінка</numerusform>
            <numerusform>%n сторінки</numerusform>
            <numerusform>%n сторінок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n листов</source>
        <comment>worksheets</comment>
        <translation>
            <numerusform>%n аркуш</numerusform>
            <numerusform>%n аркуші</numerusform>
            <numerusform>%n аркушів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, без ключа</source>
        <translation>%1: %2, без ключа</translation>
    </message>
    <message numerus="yes">
        <source>%n страницах</source>
        <comment>the key takes that many pages</comment>
        <translation>
            <numerusform>%n сторінці</numerusform>
            <numerusform>%n сторінках</numerusform>
            <numerusform>%n сторінках</numerusform>
        </translation>
    </message>
    <message>
        <source>Листы не записаны</source>
        <translation>Аркуші не записано</translation>
    </message>
    <message>
        <source>Не удалось составить PDF.</source>
        <translation>Не вдалося скласти PDF.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1».

%2</source>
        <translation>Не вдалося записати файл «%1».

%2</translation>
    </message>
    <message>
        <source>номер варианта, от 0 до %1</source>
        <translation>номер варіанта, від 0 до %1</translation>
    </message>
    <message>
        <source>Варианты %1–%2</source>
        <translation>Варіанти %1–%2</translation>
    </message>
    <message>
        <source>В трассировке:</source>
        <translation>У трасуванні:</translation>
    </message>
    <message>
        <source>записано: жирным, в чёрной рамке, на жёлтом</source>
        <translation>записано: жирним, у чорній рамці, на жовтому</translation>
    </message>
    <message>
        <source>прочитано: без рамки, на оранжевом</source>
        <translation>прочитано: без рамки, на помаранчевому</translation>
    </message>
    <message>
        <source>Массив A после выполнения</source>
        <translation>Масив A після виконання</translation>
    </message>
    <message>
        <source>%1 · трассировка, шаги %2–%3</source>
        <translation>%1 · трасування, кроки %2–%3</translation>
    </message>
    <message>
        <source>вариант %1</source>
        <translation>варіант %1</translation>
    </message>
    <message>
        <source>варианты %1–%2</source>
        <translation>варіанти %1–%2</translation>
    </message>
    <message>
        <source>Полуобмен: ответы, %1</source>
        <translation>Напівобмін: відповіді, %1</translation>
    </message>
    <message>
        <source>Полуобмен: %1</source>
        <translation>Напівобмін: %1</translation>
    </message>
    <message>
        <source>Листы и ключ с ответами</source>
        <translation>Аркуші й ключ із відповідями</translation>
    </message>
    <message>
        <source>Только листы</source>
        <translation>Лише аркуші</translation>
    </message>
    <message>
        <source>Только ключ с ответами</source>
        <translation>Лише ключ із відповідями</translation>
    </message>
    <message>
        <source>Что записать</source>
        <translation>Що записати</translation>
    </message>
    <message>
        <source>&amp;Записать:</source>
        <translation>&amp;Записати:</translation>
    </message>
    <message>
        <source>Для &amp;двусторонней печати: оборот каждого листа чистый</source>
        <translation>Для &amp;двобічного друку: зворот кожного аркуша чистий</translation>
    </message>
    <message>
        <source>Для двусторонней печати</source>
        <translation>Для двобічного друку</translation>
    </message>
    <message>
        <source>ключ на %1</source>
        <translation>ключ на %1</translation>
    </message>
    <message>
        <source>%1: только %2</source>
        <translation>%1: лише %2</translation>
    </message>
    <message>
        <source> с чистым оборотом</source>
        <translation> з чистим зворотом</translation>
    </message>
    <message>
        <source>, пустая страница</source>
        <translation>, порожня сторінка</translation>
    </message>
    <message>
        <source>%1: %2 и %3</source>
        <translation>%1: %2 і %3</translation>
    </message>
    <message>
        <source>Листы записываются…</source>
        <translation>Аркуші записуються…</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Результат ученика</source>
        <translation>Результат учня</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>the result&apos;s date</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Программа выполнена до конца (шагов: %1)</source>
        <translation>Програму виконано до кінця (кроків: %1)</translation>
    </message>
    <message>
        <source>Программа остановлена на шаге %1 из %2</source>
        <translation>Програму зупинено на кроці %1 з %2</translation>
    </message>
    <message>
        <source>верно: со знаком √, на зелёном</source>
        <translation>правильно: зі знаком √, на зеленому</translation>
    </message>
    <message>
        <source>неверно: в чёрной рамке, на красном; в скобках верный ответ, «—» — там ничего нет</source>
        <translation>неправильно: у чорній рамці, на червоному; у дужках правильна відповідь, «—» — там нічого немає</translation>
    </message>
    <message>
        <source>Полуобмен: результат, вариант %1, %2</source>
        <translation>Напівобмін: результат, варіант %1, %2</translation>
    </message>
    <message>
        <source>Сохранить результат</source>
        <translation>Зберегти результат</translation>
    </message>
    <message>
        <source>Имя и фамилия</source>
        <translation>Ім’я та прізвище</translation>
    </message>
    <message>
        <source>&amp;Имя и фамилия:</source>
        <translation>&amp;Ім’я та прізвище:</translation>
    </message>
    <message>
        <source>В трассировке ещё нет проверенных ответов.</source>
        <translation>У трасуванні ще немає перевірених відповідей.</translation>
    </message>
    <message>
        <source>Впишите имя и фамилию: они будут в результате.</source>
        <translation>Впишіть ім’я та прізвище: вони будуть у результаті.</translation>
    </message>
    <message>
        <source>Вариант %1: %2</source>
        <translation>Варіант %1: %2</translation>
    </message>
    <message>
        <source>Результат не записан</source>
        <translation>Результат не записано</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Программа</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>прогноз %1</source>
        <translation>прогноз %1</translation>
    </message>
    <message>
        <source>, верно</source>
        <translation>, правильно</translation>
    </message>
    <message>
        <source>, неверно</source>
        <translation>, неправильно</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>; перевод строки</source>
        <translation>; перехід на новий рядок</translation>
    </message>
    <message>
        <source>; на экран: </source>
        <translation>; на екран: </translation>
    </message>
    <message>
        <source>; A[%1]: неверно, %2, а не %3</source>
        <translation>; A[%1]: неправильно, %2, а не %3</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Крок %1 з %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Обработка массивов. Полуобмен.</source>
        <translation>Обробка масивів. Напівобмін.</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Демонстрація</translation>
    </message>
    <message>
        <source>Массив А:</source>
        <translation>Масив А:</translation>
    </message>
    <message>
        <source>Память:</source>
        <translation>Пам’ять:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Екран:</translation>
    </message>
    <message>
        <source>Полуобмен: учебная программа</source>
        <translation>Напівобмін: навчальна програма</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Задание: определить чему окажутся равны элементы этого массива.</source>
        <translation>Завдання: визначити, чому дорівнюватимуть елементи цього масиву.</translation>
    </message>
    <message>
        <source>Скопировать текст программы</source>
        <translation>Скопіювати текст програми</translation>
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
        <translation>записано</translation>
    </message>
    <message>
        <source>прочитано</source>
        <translation>прочитано</translation>
    </message>
    <message>
        <source>не задействовано</source>
        <translation>не задіяно</translation>
    </message>
    <message>
        <source>Верно %1 из %2</source>
        <translation>Правильно %1 з %2</translation>
    </message>
    <message>
        <source>%1: верно</source>
        <translation>%1: правильно</translation>
    </message>
    <message>
        <source>%1: неверно, %2, а не %3</source>
        <translation>%1: неправильно, %2, а не %3</translation>
    </message>
    <message>
        <source>%1: неверно, шаг его не меняет, а не %2</source>
        <translation>%1: неправильно, крок його не змінює, а не %2</translation>
    </message>
    <message>
        <source>экран: верно</source>
        <translation>екран: правильно</translation>
    </message>
    <message>
        <source>перевод строки</source>
        <translation>перехід на новий рядок</translation>
    </message>
    <message>
        <source>ничего</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source>экран: неверно, %1, а не %2</source>
        <translation>екран: неправильно, %1, а не %2</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source> перевод строки </source>
        <translation> перехід на новий рядок </translation>
    </message>
    <message>
        <source>%1: %2; верно</source>
        <translation>%1: %2; правильно</translation>
    </message>
    <message>
        <source>%1: пусто</source>
        <translation>%1: порожньо</translation>
    </message>
    <message>
        <source>%1: прогноз %2</source>
        <translation>%1: прогноз %2</translation>
    </message>
    <message>
        <source>%1: шаг %2 уже проверил ответ, другого не принимает; Return — Next</source>
        <translation>%1: крок %2 уже перевірив відповідь, іншої не приймає; Return — Далі</translation>
    </message>
    <message>
        <source>%1: впишите, что выведет шаг %2 (Shift+Return — перевод строки); Return — Next</source>
        <translation>%1: впишіть, що виведе крок %2 (Shift+Return — перехід на новий рядок); Return — Далі</translation>
    </message>
    <message>
        <source>%1: впишите, что шаг %2 запишет в %1; Return — Next</source>
        <translation>%1: впишіть, що крок %2 запише в %1; Return — Далі</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>шаг %1</source>
        <translation>крок %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Трассировка</source>
        <translation>Трасування</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Варіант:</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Варіант</translation>
    </message>
    <message>
        <source>Вариант программы, 0–%1: у каждого ученика свои числа. Меняется между запусками; 0 — программа урока</source>
        <translation>Варіант програми, 0–%1: у кожного учня свої числа. Змінюється між запусками; 0 — програма уроку</translation>
    </message>
    <message>
        <source>Листы…</source>
        <translation>Аркуші…</translation>
    </message>
    <message>
        <source>Программа закончена...</source>
        <translation>Програму завершено...</translation>
    </message>
    <message>
        <source>не задано</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>цикл в работе</source>
        <translation>цикл у роботі</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Язык окна и листов; меняется между запусками</source>
        <translation>Мова вікна й аркушів; змінюється між запусками</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Варіант %1</translation>
    </message>
    <message>
        <source>%1, вариант %2</source>
        <translation>%1, варіант %2</translation>
    </message>
    <message>
        <source>Нет варианта %1: номера от %2 до %3</source>
        <translation>Немає варіанта %1: номери від %2 до %3</translation>
    </message>
    <message>
        <source>Результат…</source>
        <translation>Результат…</translation>
    </message>
    <message>
        <source>Результат ученика в PDF: имя, вариант, дата, счёт и трассировка с проверенными ответами</source>
        <translation>Результат учня в PDF: ім’я, варіант, дата, рахунок і трасування з перевіреними відповідями</translation>
    </message>
</context>
</TS>
