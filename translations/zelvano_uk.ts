<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>з допомогою</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Ця гра не потрапить до таблиці рекордів.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Було показано підказку.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Було скасовано хід.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>Перед грою було переглянуто найкращу партію цієї роздачі.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Ця гра більше не враховується в таблиці рекордів.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Хід скасовано: без запису в таблицю рекордів.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Найкращу партію переглянуто заздалегідь: без запису в таблицю рекордів.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Використано підказку: без запису в таблицю рекордів.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Найкраща партія, балів: %1. ← → крок, пробіл — пауза, Esc — вихід</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Найкраща партія, балів: %1, перемога. Esc — вихід</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Найкраща партія, балів: %1. Esc — вихід</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Найкраща партія %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1, балів: %2</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>решту карт зібрано, балів: %1</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (пауза)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Пошук найкращої партії…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Скасувати хід	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Повторити хід	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Підказка: наступний хід	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Зіграти цю роздачу знову	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Показати найкращу партію	B</translation>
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
        <translation>червона %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>зелена %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>синя %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>фіолетова %1</translation>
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
        <translatorcomment>ж.; мн. карти; on screen &quot;червона 7&quot; (colour adjective, then value)</translatorcomment>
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
        <translatorcomment>ч., істота; мн. джокери; знах. &quot;на джокера&quot;</translatorcomment>
        <translation>джокер</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>ч.; &quot;у ряду&quot;; the four cards in the middle</translatorcomment>
        <translation>ряд</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>с.; screen reader &quot;місце 2 в ряду&quot;; hint &quot;на місце 3&quot;</translatorcomment>
        <translation>місце в ряду</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>ч.; мн. стоси, род. мн. стосів; &quot;стос 3&quot;</translatorcomment>
        <translation>стос</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>verb, pf.; impf. класти / викладати; &quot;after every drop&quot; = &quot;після кожної викладеної карти&quot;</translatorcomment>
        <translation>покласти</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>verb, pf.; announcer &quot;червона 7 на місце 2 в ряду, накриває синю 5&quot;</translatorcomment>
        <translation>накрити</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>ч.; род. ходу; one drop or one claim</translatorcomment>
        <translation>хід</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>ж.; мн. комбінації; the card players&apos; word for what the row forms</translatorcomment>
        <translation>комбінація</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>verb, pf. (візьму, взяв); &quot;взяти комбінацію&quot;</translatorcomment>
        <translation>взяти</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>ж.; state &quot;доступна, 80 балів&quot;; announcer &quot;Доступно: …&quot;</translatorcomment>
        <translation>доступна</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>ч.; &quot;доступна з бонусом за колір&quot;</translatorcomment>
        <translation>бонус за колір</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>ч. мн.; 1 бал, 2–4 бали, 5 балів (&quot;очки&quot; reads as a Russianism); before a number the game fills in (%1), write &quot;балів: %1&quot;, which fits every number</translatorcomment>
        <translation>бали</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>ч.; label &quot;Рахунок:&quot;</translatorcomment>
        <translation>рахунок</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>ч.; &quot;годинник іде / стоїть&quot;</translatorcomment>
        <translation>годинник</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>ж.; one given order of the cards</translatorcomment>
        <translation>роздача</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>button, announcer</translatorcomment>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>button; question &quot;Ви справді хочете здатися?&quot;</translatorcomment>
        <translation>Здатися</translation>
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
        <translatorcomment>ч.; &quot;Рівень: майстер&quot;, &quot;Змінити рівень&quot;</translatorcomment>
        <translation>рівень</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>ж.; window &quot;Zelvano – Рекорди&quot;</translatorcomment>
        <translation>таблиця рекордів</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>ж.; &quot;Підказка: наступний хід (H)&quot;</translatorcomment>
        <translation>підказка</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>verb phrase; notice &quot;Хід скасовано: без запису в таблицю рекордів.&quot;</translatorcomment>
        <translation>скасувати хід</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>verb phrase; announcer &quot;Хід повторено.&quot;</translatorcomment>
        <translation>повторити хід</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>ж.; &quot;Показати найкращу партію (B)&quot;; replay &quot;Найкраща партія 3/40: …&quot;</translatorcomment>
        <translation>найкраща партія</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>&quot;Найкращий знайдений результат, балів: %1; у вас: %2, з урахуванням годинника: %3&quot;</translatorcomment>
        <translation>найкращий знайдений результат</translation>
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
        <translation>гра з допомогою</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>ж.; kept at a close, back paused: &quot;Ваша попередня гра повернулася, вона на паузі: натисніть P, щоб продовжити.&quot;</translatorcomment>
        <translation>збережена гра</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>с. мн.; button and window</translatorcomment>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>ч.; caption &quot;Тло: зелене&quot; (тло с.)</translatorcomment>
        <translation>колір тла</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>мн.; &quot;Звуки увімкнено / вимкнено&quot;</translatorcomment>
        <translation>звуки</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>ж.; &quot;Музику вимкнено&quot;</translatorcomment>
        <translation>музика</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>the lifted card: &quot;зелена 4 у руці, зі стосу 2&quot;</translatorcomment>
        <translation>у руці</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>adj.; card &quot;червона 7&quot;, pl. &quot;червоні&quot;; background &quot;червоне&quot; (тло)</translatorcomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>adj.; &quot;зелена 7&quot;, pl. &quot;зелені&quot;</translatorcomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>adj.; &quot;синя 7&quot;, pl. &quot;сині&quot;; not &quot;блакитний&quot;</translatorcomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>adj.; &quot;фіолетова 7&quot;, pl. &quot;фіолетові&quot;</translatorcomment>
        <translation>фіолетовий</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Довідка</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Довідка&lt;/h2&gt;&lt;p&gt;Не вдалося знайти файл довідки:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Він має лежати в теці даних гри.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Рекорди</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>видалити всі записи</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Ваша попередня гра повернулася, вона на паузі: натисніть P, щоб продовжити.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Ваша попередня гра повернулася, вона на паузі: натисніть P, щоб продовжити. Ще %n збережена гра повернеться під час наступного запуску.</numerusform>
            <numerusform>Ваша попередня гра повернулася, вона на паузі: натисніть P, щоб продовжити. Ще %n збережені гри повернуться під час наступних запусків.</numerusform>
            <numerusform>Ваша попередня гра повернулася, вона на паузі: натисніть P, щоб продовжити. Ще %n збережених ігор повернуться під час наступних запусків.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>Гра, збережена під час останнього закриття, була пошкоджена й видалена.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Роздачу %1 не вдалося зберегти під час останнього виходу з гри, її втрачено.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Наступну карту треба
покласти на джокера!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Ура,
у вас вийшло!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Шкода,
але цього не вистачило.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Ви справді хочете
вийти з гри?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Ви справді хочете
здатися?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Ви справді хочете
скинути статистику?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>%1 зі стосу %2 на місце %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>взяти комбінацію «%1»</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Підказка: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Повернутися до гри</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Налаштування:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Я говорю українською.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Увімкнути або вимкнути звуки</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Звуки увімкнено.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Звуки вимкнено.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Музику вимкнено.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Змінити тло</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Змінити рівень</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Карткова головоломка</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Створено розробниками Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Роздача %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Зіграти цю роздачу знову</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Ті самі карти, нова гра</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Підказка: наступний хід (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Показує добрий наступний хід. Гра з підказкою не потрапляє до таблиці рекордів.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Мова: українська</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Інші мови…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Тло: сіре</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Тло: коричневе</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Тло: зелене</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Тло: синє</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Тло: червоне</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>новачок</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>досвідчений</translation>
    </message>
    <message>
        <source>master</source>
        <translation>майстер</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>чемпіон</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Увімкнути або вимкнути музику.
Власну музику (*.mid) кладіть у %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Музика: немає</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Музика: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Звуки: увімкнено</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Звуки: вимкнено</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Музика: вимкнено</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Рівень: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>Найкращий знайдений результат: %1; у вас: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>Найкращий знайдений результат, балів: %1; у вас: %2, з урахуванням годинника: %3</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Показати найкращу партію (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Показує на столі найкращу партію, знайдену для цієї роздачі, хід за ходом</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>лише червоні</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>лише зелені</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>лише сині</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>лише фіолетові</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>пара</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>три однакові</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>дві пари</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>чотири однакові</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>сума більша за 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>лише непарні</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>сума менша за 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>кратні 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>послідовність (напр. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>кратні 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>усі значення й кольори різні</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>лише цифра 1 (1 або 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>кратні 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>чотири четвірки</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>Т</translation>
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
        <translation>Роздача %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Нова гра, роздача %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 на місці %2 в ряду, накриває карту %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 у руці, зі стосу %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 у руці, зі стосу %2. Місце %3 в ряду: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Доступно: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, балів: %2</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 з бонусом за колір, балів: %2</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, тепер з бонусом за колір, балів: %2</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Доступних комбінацій більше немає</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Назад до завершеної гри</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Назад до нової гри</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Місце %1, балів: %2. Ваше ім’я</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 у таблиці рекордів: місце %2, балів: %3</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Так: Enter або %2. Ні: Escape або %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Показати найкращу партію: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, заголовок рівня %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Посилання: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 у руці</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>зі стосу %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Хід скасовано. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Хід повторено. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>місце %1 в ряду</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>доступна, балів: %1</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>доступна з бонусом за колір, балів: %1</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>взята</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ще не взята</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 знову в стосі %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Взято: %1, балів: %2. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Перемога. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Поразка. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Гру продовжено</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Наступну карту треба покласти на джокера!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Ура, у вас вийшло!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Шкода, але цього не вистачило.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Ви справді хочете вийти з гри?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Ви справді хочете здатися?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Ви справді хочете скинути статистику?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>стос %1, %n карта</numerusform>
            <numerusform>стос %1, %n карти</numerusform>
            <numerusform>стос %1, %n карт</numerusform>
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
        <translation>Остання гра: роздача %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Зіграних ігор ще немає</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Скинути статистику</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Обнулити всі показники</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Ігри, у яких було показано підказку, скасовано хід або заздалегідь переглянуто найкращу партію</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Зіграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Виграно</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Програно</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Відсоток перемог</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Найкращий рахунок</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Середній рахунок</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Останній рахунок</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Поточна серія</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Найдовша серія</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Час у грі</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Ігри з допомогою</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Ваші налаштування й рекорди не буде збережено.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Не вдалося прочитати збережені налаштування й рекорди. Гра запускається з типовими налаштуваннями й у цьому сеансі не перезаписуватиме файл.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Ваш запис у таблиці рекордів не збережено.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Вашу ігрову статистику не збережено.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Найкращий знайдений результат вашої попередньої гри не збережено.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Ваші налаштування (рівень, тло, мова, звуки, музика, положення вікна) не збережено.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заповнено.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>У вас немає права на запис до теки %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Файл налаштувань %1 доступний лише для читання.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Диск, на якому лежить %1, доступний лише для читання.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>У вас немає права на читання файлу налаштувань %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Файл налаштувань %1 більший за 1 МіБ — завеликий, щоб бути файлом цієї гри.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Після збереження файл налаштувань %1 став би більшим за 1 МіБ, і його не вдалося б прочитати знову.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1 або одна з тек на шляху до нього має не той тип (тека там, де має бути файл, або навпаки).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Система повідомила про помилку під час запису %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Звільніть місце на диску й спробуйте знову.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Надайте собі право на запис до цієї теки (наприклад: chmod u+rwx &quot;%1&quot;) і спробуйте знову.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Гра залишить його як є. Щоб гра могла зберігати, дозвольте запис у файл (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Дозвольте запис на диск або зберігайте налаштування деінде (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Надайте собі право на читання (наприклад: chmod u+rw &quot;%1&quot; і chmod u+rwx для його теки) і запустіть гру знову.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Перемістіть або видаліть %1 — тоді гра створить новий файл.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 і ще %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Натисніть OK, щоб спробувати знову, або «Скасувати», щоб відмовитися від запису.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Деякі значення у файлі налаштувань %1 пошкоджено (вони містять керівні символи, яких гра ніколи не записує): %2. Гра використовує для них типові значення й замінить їх під час наступного збереження.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>коментарі та повторювані рядки</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Файл налаштувань %1 перевищив би 1 МіБ, і його не вдалося б прочитати знову. Щоб зберегти ваші налаштування, рекорди й статистику, гра пропустила чужі записи, починаючи з найбільших: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Здатися</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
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
        <translation>Рахунок:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Починаю нову гру.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Здаюся.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Хочете здатися, ще не почавши гру?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Мені потрібна перерва.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Хочете перепочити, ще не почавши гру?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Хто тут найкращі?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Хочу дещо змінити.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Хто вигадав цю гру?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Спершу зазирну в правила.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Поки що з мене досить.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - новачок</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - досвідчений</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - майстер</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - чемпіон</translation>
    </message>
</context>
</TS>
