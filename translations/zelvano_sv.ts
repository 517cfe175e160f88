<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>med hjälp</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Det här spelet kommer inte in på topplistan.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Ett tips visades.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Ett drag ångrades.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>Bästa partiet för den här given visades före spelet.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Det här spelet räknas inte längre till topplistan.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Drag ångrat: inget resultat på topplistan.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Bästa partiet visades först: inget resultat på topplistan.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Tips använt: inget resultat på topplistan.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Bästa partiet: %1 poäng. ← → steg, mellanslag pausar, Esc avslutar</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Bästa partiet: %1 poäng, vunnet. Esc avslutar</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Bästa partiet: %1 poäng. Esc avslutar</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Bästa partiet %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 poäng</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>kvarvarande kort samlade: %1 poäng</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (pausat)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Bästa partiet söks …</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Ångra draget	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Gör om draget	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Tips: nästa drag	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Börja om given	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Visa bästa partiet	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Statistik	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>röd %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>grön %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>blå %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>lila %1</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>n.; pl. kort, def. korten; on screen &quot;röd 7&quot; (colour, then value)</translatorcomment>
        <translation>kort</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>c.; def. kortleken; all 54 cards of the game</translatorcomment>
        <translation>kortlek</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>c.; pl. jokrar, def. jokern</translatorcomment>
        <translation>joker</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>c.; def. raden; the four cards in the middle</translatorcomment>
        <translation>rad</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>c.; screen reader &quot;plats 2 i raden&quot;; hint &quot;på plats 3&quot;</translatorcomment>
        <translation>plats i raden</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>c.; pl. högar, def. högen; &quot;hög 3&quot;</translatorcomment>
        <translation>hög</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>verb (lägger, lade, lagt); &quot;after every drop&quot; = &quot;efter varje lagt kort&quot;</translatorcomment>
        <translation>lägga</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>verb; announcer &quot;röd 7 på plats 2 i raden, täcker blå 5&quot;</translatorcomment>
        <translation>täcka</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>n.; pl. drag; one drop or one claim</translatorcomment>
        <translation>drag</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>n.; pl. mönster, def. pl. mönstren</translatorcomment>
        <translation>mönster</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>verb (tar, tog, tagit); &quot;ta mönstret&quot;; plain and short, not &quot;lösa in&quot;</translatorcomment>
        <translation>ta</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>n. (mönstret); pl. erbjudna; announcer &quot;Erbjudet: …&quot;</translatorcomment>
        <translation>erbjudet</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>c.; def. färgbonusen; &quot;erbjudet med färgbonus&quot;</translatorcomment>
        <translation>färgbonus</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>c.; pl. poäng; &quot;1 poäng&quot;, &quot;80 poäng&quot;</translatorcomment>
        <translation>poäng</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>label &quot;Poäng:&quot;; in running text &quot;dina poäng&quot;</translatorcomment>
        <translation>poäng</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>c. def.; &quot;klockan går / står still&quot;</translatorcomment>
        <translation>klockan</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>c.; def. given; one given order of the cards</translatorcomment>
        <translation>giv</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>button, announcer</translatorcomment>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>button; question &quot;Vill du verkligen ge upp spelet?&quot;</translatorcomment>
        <translation>Ge upp</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>button; verb &quot;pausa&quot;</translatorcomment>
        <translation>Paus</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>c.; def. nivån; &quot;Nivå: mästare&quot;, &quot;Byt nivå&quot;; shorter than &quot;svårighetsgrad&quot;</translatorcomment>
        <translation>nivå</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>c.; def. topplistan; window &quot;Zelvano – Topplista&quot;</translatorcomment>
        <translation>topplista</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>n.; &quot;Tips: nästa drag (H)&quot;</translatorcomment>
        <translation>tips</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>verb; &quot;ångra draget&quot;; notice &quot;Drag ångrat: inget resultat på topplistan.&quot;</translatorcomment>
        <translation>ångra</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>verb, as in every Swedish Edit menu; announcer &quot;Draget gjort om.&quot;</translatorcomment>
        <translation>gör om</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>n. def.; &quot;Visa bästa partiet (B)&quot;; replay &quot;Bästa partiet 3/40: …&quot;</translatorcomment>
        <translation>bästa partiet</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>&quot;bästa funna resultat för given: %1 poäng; du: %2 poäng, %3 efter klockan&quot;</translatorcomment>
        <translation>bästa funna resultat</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>c.; def. statistiken</translatorcomment>
        <translation>statistik</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>n.; a game with a hint or an undone move: no highscore entry</translatorcomment>
        <translation>spel med hjälp</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>n.; kept at a close, back paused: &quot;Ditt senaste spel är tillbaka, pausat: tryck P för att fortsätta.&quot;</translatorcomment>
        <translation>sparat spel</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>pl.; button and window</translatorcomment>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>c.; caption &quot;Bakgrund: grön&quot;</translatorcomment>
        <translation>bakgrundsfärg</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>pl.; short label &quot;Ljud&quot;: &quot;Ljud: på&quot;; sentence &quot;Ljudet är på / av&quot;</translatorcomment>
        <translation>ljudeffekter</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>c.; &quot;Musiken är av&quot;</translatorcomment>
        <translation>musik</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>the lifted card: &quot;grön 4 i handen, från hög 2&quot;</translatorcomment>
        <translation>i handen</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>adj.; pl. röda; background &quot;röd&quot;</translatorcomment>
        <translation>röd</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>adj.; pl. gröna</translatorcomment>
        <translation>grön</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>adj.; pl. blå</translatorcomment>
        <translation>blå</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>adj., indeclinable; the everyday word (&quot;violett&quot; reads bookish)</translatorcomment>
        <translation>lila</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Hjälp</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Hjälp&lt;/h2&gt;&lt;p&gt;Hjälpfilen kunde inte hittas:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Den hör hemma i spelets datamapp.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Topplista</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>ta bort alla poster</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Skriv in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Ditt senaste spel är tillbaka, pausat: tryck P för att fortsätta.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Ditt senaste spel är tillbaka, pausat: tryck P för att fortsätta. Ett sparat spel till kommer tillbaka vid nästa start.</numerusform>
            <numerusform>Ditt senaste spel är tillbaka, pausat: tryck P för att fortsätta. %n sparade spel till kommer tillbaka vid kommande starter.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>Spelet som sparades vid den senaste stängningen var skadat och har tagits bort.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Giv %1 kunde inte sparas när spelet senast avslutades och har gått förlorad.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Du måste lägga nästa
kort på jokern!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Hurra,
du klarade det!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Tyvärr,
det räckte inte.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Vill du verkligen
avsluta spelet?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Vill du verkligen
ge upp spelet?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Vill du verkligen
nollställa statistiken?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>lägg %1 från hög %2 på plats %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>ta ”%1”</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Tips: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Tillbaka till spelet</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Inställningar:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Byt språk</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Jag talar svenska.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Ljud på eller av</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Ljudet är på.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Ljudet är av.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Musiken är av.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Byt bakgrund</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Byt nivå</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Ett kortpussel med mönster</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Gjort av Zelvanos utvecklare</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Giv %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Börja om given</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Samma kort, ett nytt spel</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Tips: nästa drag (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Visar ett bra nästa drag. Ett spel med tips kommer inte in på topplistan.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Språk: svenska</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Fler språk …</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Bakgrund: grå</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Bakgrund: brun</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Bakgrund: grön</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Bakgrund: blå</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Bakgrund: röd</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>nybörjare</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>avancerad</translation>
    </message>
    <message>
        <source>master</source>
        <translation>mästare</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>champion</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Musik på eller av.
Din egen musik (*.mid) ska ligga i %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Musik: ingen</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Musik: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ljud: på</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ljud: av</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Musik: av</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Nivå: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>Bästa funna resultat för given: %1; du: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>Bästa funna resultat för given: %1 poäng; du: %2 poäng, %3 efter klockan</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Visa bästa partiet (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Visar bästa partiet som hittats för given på bordet, drag för drag</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>bara röda</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>bara gröna</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>bara blå</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>bara lila</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>par</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>tretal</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>två par</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>fyrtal</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>summa större än 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>bara udda värden</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>summa mindre än 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>multiplar av 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>stege (t.ex. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>multiplar av 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>alla värden och färger olika</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>bara siffran 1 (1 eller 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>multiplar av 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>fyra fyror</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The one letter that answers no (German: N). N works in every language as well.</extracomment>
        <translation>N</translation>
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
        <translation>Giv %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nytt spel, giv %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 på plats %2, täcker %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 i handen, från hög %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 i handen, från hög %2. Plats %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Erbjudna: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 poäng</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 med färgbonus, %2 poäng</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, nu med färgbonus, %2 poäng</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Inga erbjudanden kvar</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Tillbaka till det avslutade spelet</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Tillbaka till det nya spelet</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Plats %1, %2 poäng. Ditt namn</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 är med på topplistan: plats %2, %3 poäng</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Ja: Enter eller %2. Nej: Escape eller %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Visa bästa partiet: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, rubrik nivå %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Länk: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 i handen</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>från hög %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Draget ångrat. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Draget omgjort. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>plats %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>erbjudet, %1 poäng</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>erbjudet med färgbonus, %1 poäng</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>taget</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öppet</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 tillbaka på hög %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Taget: %1, %2 poäng. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Du vann. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Du förlorade. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausat</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Spelet fortsätter</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Du måste lägga nästa kort på jokern!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Hurra, du klarade det!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Tyvärr, det räckte inte.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Vill du verkligen avsluta spelet?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Vill du verkligen ge upp spelet?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Vill du verkligen nollställa statistiken?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>hög %1, ett kort</numerusform>
            <numerusform>hög %1, %n kort</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Statistik</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Senaste spel: giv %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Inga räknade spel än</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Nollställ statistiken</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Sätt alla siffror till noll</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Spel där ett tips visades, ett drag ångrades eller bästa partiet visades först</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Spelade</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vunna</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Förlorade</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Vinstandel</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bästa poäng</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Snittpoäng</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Senaste poäng</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuell svit</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längsta svit</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Speltid</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Med hjälp</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Dina inställningar och topplistor sparas inte.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>De sparade inställningarna och topplistorna kunde inte läsas. Spelet startar med standardinställningarna och skriver inte över filen under den här sessionen.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Ditt resultat på topplistan sparades inte.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Din spelstatistik sparades inte.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Det bästa resultatet som hittades för ditt senaste spel sparades inte.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Dina inställningar (nivå, bakgrund, språk, ljud, musik, fönsterposition) sparades inte.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Du har inte behörighet att skriva i mappen %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Inställningsfilen %1 är skrivskyddad.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Disken där %1 ligger är skrivskyddad.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Du har inte behörighet att läsa inställningsfilen %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Inställningsfilen %1 är större än 1 MiB, alldeles för stor för att vara spelets egen.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Om den sparades skulle inställningsfilen %1 bli större än 1 MiB och inte gå att läsa igen.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1, eller en mapp på vägen dit, är inte vad den borde vara (en mapp där en fil borde vara, eller tvärtom).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Systemet rapporterade ett fel när %1 skrevs.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Frigör lite utrymme på disken och försök igen.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Ge dig själv skrivbehörighet till mappen (till exempel: chmod u+rwx &quot;%1&quot;) och försök igen.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Spelet låter den vara som den är. Gör den skrivbar om spelet ska kunna spara (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Gör disken skrivbar, eller lägg inställningarna någon annanstans (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Ge dig själv läsbehörighet (till exempel: chmod u+rw &quot;%1&quot;, och chmod u+rwx på mappen) och starta sedan spelet igen.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Flytta eller ta bort %1; spelet skapar då en ny.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>”%1”</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 och %2 till</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Tryck på OK för att försöka igen, eller på Avbryt för att avstå från posten.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Vissa värden i inställningsfilen %1 är skadade (de innehåller styrtecken som spelet aldrig skriver): %2. Spelet använder standardvärden för dem och ersätter dem nästa gång det sparar dem.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>kommentarer och dubblerade rader</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Inställningsfilen %1 skulle ha vuxit över 1 MiB och då inte gått att läsa igen. För att behålla dina inställningar, topplistor och din statistik har spelet utelämnat poster som inte är dess egna, de största först: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Ge upp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Om spelet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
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
        <translation>Poäng:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Jag börjar ett nytt spel.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Jag ger upp.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Du vill ge upp ett spel innan du har börjat?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Jag behöver en paus.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Du vill ta en paus innan du ens har börjat?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Vilka är bäst?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Jag vill ändra något.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Vem hittade på det här spelet?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Jag tittar på reglerna först.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Det räcker för nu.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - nybörjare</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - avancerad</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - mästare</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - champion</translation>
    </message>
</context>
</TS>
