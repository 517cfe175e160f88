<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>с помощью</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Эта игра не попадёт в таблицу рекордов.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Была показана подсказка.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Был отменён ход.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>Перед игрой была просмотрена лучшая партия этой раздачи.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Эта игра больше не учитывается в таблице рекордов.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Ход отменён: без записи в таблицу рекордов.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Лучшая партия просмотрена заранее: без записи в таблицу рекордов.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Использована подсказка: без записи в таблицу рекордов.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Лучшая партия, очков: %1. ← → шаг, пробел — пауза, Esc — выход</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Лучшая партия, очков: %1, победа. Esc — выход</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Лучшая партия, очков: %1. Esc — выход</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Лучшая партия %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1, очков: %2</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>оставшиеся карты собраны, очков: %1</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (пауза)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Идёт поиск лучшей партии…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Отменить ход	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Повторить ход	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Подсказка: следующий ход	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Сыграть эту раздачу заново	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Показать лучшую партию	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Статистика	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>красная %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>зелёная %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>синяя %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>фиолетовая %1</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>джокер</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>ж.; мн. карты; on screen &quot;красная 7&quot; (colour adjective, then value)</translatorcomment>
        <translation>карта</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>ж.; all 54 cards of the game</translatorcomment>
        <translation>колода</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>м., одуш.; мн. джокеры; вин. &quot;на джокера&quot;</translatorcomment>
        <translation>джокер</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>м.; &quot;в ряду&quot;; the four cards in the middle</translatorcomment>
        <translation>ряд</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>ср.; screen reader &quot;место 2 в ряду&quot;; hint &quot;на место 3&quot;</translatorcomment>
        <translation>место в ряду</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>ж.; мн. стопки, род. мн. стопок; &quot;стопка 3&quot;</translatorcomment>
        <translation>стопка</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>verb, pf.; impf. класть / выкладывать; &quot;after every drop&quot; = &quot;после каждой выложенной карты&quot;</translatorcomment>
        <translation>положить</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>verb, pf.; announcer &quot;красная 7 на место 2 в ряду, накрывает синюю 5&quot;</translatorcomment>
        <translation>накрыть</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>м.; one drop or one claim</translatorcomment>
        <translation>ход</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>ж.; мн. комбинации; the card players&apos; word for what the row forms</translatorcomment>
        <translation>комбинация</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>verb, pf. (беру, взял); &quot;взять комбинацию&quot;; noun &quot;взятие&quot; avoided</translatorcomment>
        <translation>взять</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>ж.; state &quot;доступна, 80 очков&quot;; announcer &quot;Доступно: …&quot;</translatorcomment>
        <translation>доступна</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>м.; &quot;доступна с бонусом за цвет&quot;</translatorcomment>
        <translation>бонус за цвет</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>ср. мн.; 1 очко, 2–4 очка, 5 очков; before a number the game fills in (%1), write &quot;очков: %1&quot;, which fits every number</translatorcomment>
        <translation>очки</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>м.; label &quot;Счёт:&quot;</translatorcomment>
        <translation>счёт</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>мн.; &quot;часы идут / стоят&quot;</translatorcomment>
        <translation>часы</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>ж.; one given order of the cards</translatorcomment>
        <translation>раздача</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>button, announcer</translatorcomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>button; question &quot;Вы действительно хотите сдаться?&quot;</translatorcomment>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>button</translatorcomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>м.; &quot;Уровень: мастер&quot;, &quot;Сменить уровень&quot;</translatorcomment>
        <translation>уровень</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>ж.; window &quot;Zelvano – Рекорды&quot;</translatorcomment>
        <translation>таблица рекордов</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>ж.; &quot;Подсказка: следующий ход (H)&quot;</translatorcomment>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>verb phrase; notice &quot;Ход отменён: без записи в таблицу рекордов.&quot;</translatorcomment>
        <translation>отменить ход</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>verb phrase; announcer &quot;Ход повторён.&quot;</translatorcomment>
        <translation>повторить ход</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>ж.; &quot;Показать лучшую партию (B)&quot;; replay &quot;Лучшая партия 3/40: …&quot;</translatorcomment>
        <translation>лучшая партия</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>&quot;Лучший найденный результат, очков: %1; у вас: %2, с учётом часов: %3&quot;</translatorcomment>
        <translation>лучший найденный результат</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>ж.</translatorcomment>
        <translation>статистика</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>ж.; a game with a hint or a move taken back: no highscore entry</translatorcomment>
        <translation>игра с помощью</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>ж.; kept at a close, back paused: &quot;Ваша прошлая игра вернулась, она на паузе: нажмите P, чтобы продолжить.&quot;</translatorcomment>
        <translation>сохранённая игра</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>мн.; button and window</translatorcomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>м.; caption &quot;Фон: зелёный&quot;</translatorcomment>
        <translation>цвет фона</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>мн.; &quot;Звуки включены / выключены&quot;</translatorcomment>
        <translation>звуки</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>ж.; &quot;Музыка выключена&quot;</translatorcomment>
        <translation>музыка</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>the lifted card: &quot;зелёная 4 в руке, из стопки 2&quot;</translatorcomment>
        <translation>в руке</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>adj.; card &quot;красная 7&quot;, pl. &quot;красные&quot;</translatorcomment>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>adj.; &quot;зелёная 7&quot;, pl. &quot;зелёные&quot;</translatorcomment>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>adj.; &quot;синяя 7&quot;, pl. &quot;синие&quot;; not &quot;голубой&quot;</translatorcomment>
        <translation>синий</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>adj.; &quot;фиолетовая 7&quot;, pl. &quot;фиолетовые&quot;</translatorcomment>
        <translation>фиолетовый</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Справка</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Справка&lt;/h2&gt;&lt;p&gt;Файл справки не найден:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Он должен лежать в папке данных игры.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Рекорды</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>удалить все записи</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Ваша прошлая игра вернулась, она на паузе: нажмите P, чтобы продолжить.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Ваша прошлая игра вернулась, она на паузе: нажмите P, чтобы продолжить. Ещё %n сохранённая игра вернётся при следующем запуске.</numerusform>
            <numerusform>Ваша прошлая игра вернулась, она на паузе: нажмите P, чтобы продолжить. Ещё %n сохранённые игры вернутся при следующих запусках.</numerusform>
            <numerusform>Ваша прошлая игра вернулась, она на паузе: нажмите P, чтобы продолжить. Ещё %n сохранённых игр вернутся при следующих запусках.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>Игра, сохранённая при последнем закрытии, была повреждена и удалена.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Раздачу %1 не удалось сохранить при последнем выходе из игры, она потеряна.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Следующую карту нужно
положить на джокера!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Ура,
у вас получилось!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Жаль,
но этого не хватило.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Вы действительно хотите
выйти из игры?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Вы действительно хотите
сдаться?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Вы действительно хотите
сбросить статистику?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>%1 из стопки %2 на место %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>взять комбинацию «%1»</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Подсказка: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Вернуться к игре</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Настройки:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Я говорю по-русски.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Включить или выключить звуки</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Звуки включены.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Звуки выключены.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Музыка выключена.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Сменить фон</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Сменить уровень</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Карточная головоломка</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Создано разработчиками Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Раздача %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Сыграть эту раздачу заново</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Те же карты, новая игра</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Подсказка: следующий ход (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Показывает хороший следующий ход. Игра с подсказкой не попадает в таблицу рекордов.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Язык: русский</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Другие языки…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Фон: серый</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Фон: коричневый</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Фон: зелёный</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Фон: синий</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Фон: красный</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>новичок</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>опытный</translation>
    </message>
    <message>
        <source>master</source>
        <translation>мастер</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>чемпион</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Включить или выключить музыку.
Свою музыку (*.mid) кладите в %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Музыка: нет</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Музыка: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Звуки: включены</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Звуки: выключены</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Музыка: выключена</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Уровень: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>Лучший найденный результат: %1; у вас: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>Лучший найденный результат, очков: %1; у вас: %2, с учётом часов: %3</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Показать лучшую партию (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Показывает на столе лучшую партию, найденную для этой раздачи, ход за ходом</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>только красные</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>только зелёные</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>только синие</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>только фиолетовые</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>пара</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>три одинаковых</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>две пары</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>четыре одинаковых</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>сумма больше 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>только нечётные</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>сумма меньше 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>кратные 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>последовательность (напр. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>кратные 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>все значения и цвета разные</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>только цифра 1 (1 или 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>кратные 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>четыре четвёрки</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>Д</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The one letter that answers no (German: N). N works in every language as well.</extracomment>
        <translation>Н</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The hint of the OK button.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Deal %1</source>
        <extracomment>What a screen reader hears, beyond what the windows show. %1 .. %4 are filled in: cards (&quot;red 7&quot;), places, pattern names, points, as each text&apos;s comment in the code says.</extracomment>
        <translation>Раздача %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Новая игра, раздача %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 на месте %2 в ряду, накрывает карту %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 в руке, из стопки %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 в руке, из стопки %2. Место %3 в ряду: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Доступно: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, очков: %2</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 с бонусом за цвет, очков: %2</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, теперь с бонусом за цвет, очков: %2</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Доступных комбинаций больше нет</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Назад к завершённой игре</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Назад к новой игре</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Место %1, очков: %2. Ваше имя</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 в таблице рекордов: место %2, очков: %3</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Да: Enter или %2. Нет: Escape или %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Показать лучшую партию: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, заголовок уровня %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Ссылка: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 в руке</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>из стопки %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Ход отменён. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Ход повторён. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>место %1 в ряду</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>доступна, очков: %1</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>доступна с бонусом за цвет, очков: %1</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>взята</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ещё не взята</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 снова в стопке %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Взято: %1, очков: %2. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Победа. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Поражение. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Игра продолжается</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Следующую карту нужно положить на джокера!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Ура, у вас получилось!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Жаль, но этого не хватило.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Вы действительно хотите выйти из игры?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Вы действительно хотите сдаться?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Вы действительно хотите сбросить статистику?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>стопка %1, %n карта</numerusform>
            <numerusform>стопка %1, %n карты</numerusform>
            <numerusform>стопка %1, %n карт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Статистика</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Последняя игра: раздача %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Сыгранных игр пока нет</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Сбросить статистику</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Обнулить все показатели</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Игры, в которых была показана подсказка, отменён ход или заранее просмотрена лучшая партия</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Проиграно</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Процент побед</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Лучший счёт</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Средний счёт</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Последний счёт</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Текущая серия</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Лучшая серия</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Время в игре</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Игры с помощью</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Ваши настройки и рекорды не будут сохранены.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Не удалось прочитать сохранённые настройки и рекорды. Игра запускается с настройками по умолчанию и в этом сеансе не будет перезаписывать файл.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Ваша запись в таблице рекордов не сохранена.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Ваша игровая статистика не сохранена.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Лучший найденный результат вашей прошлой игры не сохранён.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Ваши настройки (уровень, фон, язык, звуки, музыка, положение окна) не сохранены.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>У вас нет прав на запись в папку %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Файл настроек %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Диск, на котором находится %1, доступен только для чтения.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>У вас нет прав на чтение файла настроек %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Файл настроек %1 больше 1 МиБ — слишком большой для файла этой игры.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>После сохранения файл настроек %1 стал бы больше 1 МиБ, и его нельзя было бы прочитать снова.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1 или одна из папок на пути к нему имеет не тот тип (папка там, где должен быть файл, или наоборот).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Система сообщила об ошибке при записи %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Освободите место на диске и попробуйте снова.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Дайте себе право на запись в эту папку (например: chmod u+rwx &quot;%1&quot;) и попробуйте снова.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Игра оставит его как есть. Чтобы игра могла сохранять, разрешите запись в файл (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Разрешите запись на диск или храните настройки в другом месте (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Дайте себе право на чтение (например: chmod u+rw &quot;%1&quot; и chmod u+rwx для его папки) и запустите игру снова.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Переместите или удалите %1 — тогда игра создаст новый файл.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Попробуйте позже.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Нажмите OK, чтобы попробовать снова, или «Отмена», чтобы отказаться от записи.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Некоторые значения в файле настроек %1 повреждены (в них есть управляющие символы, которые игра никогда не записывает): %2. Игра использует для них значения по умолчанию и заменит их при следующем сохранении.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>комментарии и повторяющиеся строки</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Файл настроек %1 превысил бы 1 МиБ, и его нельзя было бы прочитать снова. Чтобы сохранить ваши настройки, рекорды и статистику, игра пропустила чужие записи, начиная с самых больших: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>F2, Ctrl+N</source>
        <extracomment>The keys of the toolbar&apos;s buttons, as the language&apos;s keyboards label them (German: &quot;Strg+N&quot;). The letters stay as they are: they are the keys the game listens to.</extracomment>
        <translation>F2, Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip (%1) with the keys that press it (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Score:</source>
        <extracomment>Before the score, above the board.</extracomment>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Начинаю новую игру.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Сдаюсь.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Хотите сдаться, ещё не начав игру?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Мне нужен перерыв.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Хотите передохнуть, ещё не начав игру?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Кто здесь лучшие?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Хочу кое-что изменить.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Кто придумал эту игру?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Сначала загляну в правила.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Пока с меня хватит.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - новичок</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - опытный</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - мастер</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - чемпион</translation>
    </message>
</context>
</TS>
