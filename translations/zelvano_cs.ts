<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>s pomocí</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Tato hra se nezapíše mezi nejlepší výsledky.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Byl ukázán tip.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Byl vrácen tah.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>Nejlepší partie tohoto rozdání byla zhlédnuta před hrou.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Tato hra se už nepočítá do tabulky nejlepších výsledků.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Tah vrácen: hra se nezapíše mezi nejlepší výsledky.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Nejlepší partie zhlédnuta předem: hra se nezapíše mezi nejlepší výsledky.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Použit tip: hra se nezapíše mezi nejlepší výsledky.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Nejlepší partie: %1 bodů. ← → krok, mezerník pauza, Esc konec</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Nejlepší partie: %1 bodů, vyhráno. Esc konec</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Nejlepší partie: %1 bodů. Esc konec</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Nejlepší partie %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 bodů</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>zbylé karty sebrány: %1 bodů</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (pozastaveno)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Hledá se nejlepší partie …</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Vrátit tah	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Zopakovat tah	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Tip: další tah	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Toto rozdání znovu	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Ukázat nejlepší partii	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Statistika	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>červená %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>zelená %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>modrá %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>fialová %1</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>žolík</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>f.; pl. karty, gen. pl. karet; on screen &quot;červená 7&quot; (colour adjective, then value)</translatorcomment>
        <translation>karta</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>m.; all 54 cards of the game</translatorcomment>
        <translation>balíček</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>m. animate; pl. žolíci; acc. &quot;na žolíka&quot;</translatorcomment>
        <translation>žolík</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>f.; the four cards in the middle: &quot;v řadě&quot;</translatorcomment>
        <translation>řada</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>n.; screen reader &quot;místo 2 v řadě&quot;; hint &quot;na místo 3&quot;</translatorcomment>
        <translation>místo v řadě</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>f.; pl. hromádky; &quot;hromádka 3&quot;; not &quot;balíček&quot; (that is the deck)</translatorcomment>
        <translation>hromádka</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>verb, pf.; impf. pokládat; &quot;after every drop&quot; = &quot;po každé položené kartě&quot;</translatorcomment>
        <translation>položit</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>verb, pf.; announcer &quot;červená 7 na místo 2 v řadě, zakrývá modrou 5&quot;</translatorcomment>
        <translation>zakrýt</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>m.; one drop or one claim</translatorcomment>
        <translation>tah</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>m.; pl. vzory</translatorcomment>
        <translation>vzor</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>verb, pf.; impf. získávat; noun získání; &quot;Klikni na vzor a získáš ho&quot;</translatorcomment>
        <translation>získat</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>state: &quot;nabízí se, 80 bodů&quot;; adjective &quot;nabízený vzor&quot;; announcer &quot;Nabízí se: …&quot;</translatorcomment>
        <translation>nabízí se</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>m.; &quot;nabízí se s barevným bonusem&quot;</translatorcomment>
        <translation>barevný bonus</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>m. pl.; 1 bod, 2–4 body, 5 a více bodů</translatorcomment>
        <translation>body</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>n., indeclinable; label &quot;Skóre:&quot;</translatorcomment>
        <translation>skóre</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>f. pl.; &quot;hodiny běží / stojí&quot;</translatorcomment>
        <translation>hodiny</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>n.; one given order of the cards; &quot;to samé rozdání ještě jednou&quot;</translatorcomment>
        <translation>rozdání</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>button, announcer</translatorcomment>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>button; verb &quot;vzdát hru&quot;; question &quot;Opravdu chceš hru vzdát?&quot;</translatorcomment>
        <translation>Vzdát</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>button; verb pozastavit</translatorcomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>f.; &quot;Obtížnost: Mistr&quot;, &quot;Změnit obtížnost&quot;</translatorcomment>
        <translation>obtížnost</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>f.; in running text; window title &quot;Zelvano – Nejlepší výsledky&quot;</translatorcomment>
        <translation>tabulka nejlepších výsledků</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>m.; &quot;Tip: další tah (H)&quot;; never &quot;nápověda&quot;, which is the help</translatorcomment>
        <translation>tip</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>verb phrase; notice &quot;Tah vrácen: tato hra se nezapíše mezi nejlepší výsledky.&quot;</translatorcomment>
        <translation>vrátit tah</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>verb phrase; announcer &quot;Tah zopakován.&quot;</translatorcomment>
        <translation>zopakovat tah</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>f.; &quot;Ukázat nejlepší partii (B)&quot;; replay &quot;Nejlepší partie 3/40: …&quot;</translatorcomment>
        <translation>nejlepší partie</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>m.; &quot;Nejlepší nalezený výsledek: %1 bodů; ty: %2 bodů, %3 po odečtení času&quot;</translatorcomment>
        <translation>nejlepší nalezený výsledek</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>f. sg.; window &quot;Zelvano – Statistika&quot;</translatorcomment>
        <translation>statistika</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>f.; a game with a hint or a move taken back: no highscore entry</translatorcomment>
        <translation>hra s pomocí</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>f.; kept at a close, back paused: &quot;Tvoje poslední hra je zpět, pozastavená: pokračuj klávesou P.&quot;</translatorcomment>
        <translation>uložená hra</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>n.; button and window; &quot;Nastavení:&quot;</translatorcomment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>f.; caption &quot;Pozadí: zelené&quot; (pozadí n.)</translatorcomment>
        <translation>barva pozadí</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>m. pl.; &quot;Zvuky jsou zapnuté / vypnuté&quot;</translatorcomment>
        <translation>zvuky</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>f.; &quot;Hudba je vypnutá&quot;</translatorcomment>
        <translation>hudba</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>the lifted card: &quot;zelená 4 v ruce, z hromádky 2&quot;</translatorcomment>
        <translation>v ruce</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>f. (barva, karta); background &quot;červené&quot; (n.)</translatorcomment>
        <translation>červená</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>f.; background &quot;zelené&quot;</translatorcomment>
        <translation>zelená</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>f.; background &quot;modré&quot;</translatorcomment>
        <translation>modrá</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>f.; not &quot;purpurová&quot;</translatorcomment>
        <translation>fialová</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Nápověda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Nápověda&lt;/h2&gt;&lt;p&gt;Soubor nápovědy se nepodařilo najít:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Patří do datové složky hry.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Nejlepší výsledky</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>smazat celou tabulku</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tvoje jméno</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Tvoje poslední hra je zpět, pozastavená: pokračuj klávesou P.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Tvoje poslední hra je zpět, pozastavená: pokračuj klávesou P. Další uložená hra se vrátí při příštím spuštění.</numerusform>
            <numerusform>Tvoje poslední hra je zpět, pozastavená: pokračuj klávesou P. Další %n uložené hry se vrátí při dalších spuštěních.</numerusform>
            <numerusform>Tvoje poslední hra je zpět, pozastavená: pokračuj klávesou P. Dalších %n uložených her se vrátí při dalších spuštěních.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>Hra uložená při posledním zavření byla poškozená a byla zahozena.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Rozdání č. %1 se při posledním ukončení hry nepodařilo uložit a je ztracené.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Další kartu musíš
položit na žolíka!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Hurá,
povedlo se ti to!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Bohužel,
tohle nestačilo.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Opravdu chceš
ukončit hru?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Opravdu chceš
hru vzdát?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Opravdu chceš
vynulovat statistiku?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>%1 z hromádky %2 na místo %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>získej „%1“</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Tip: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Zpět do hry</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Nastavení:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Mluvím česky.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Zapnout nebo vypnout zvuky</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Zvuky jsou zapnuté.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Zvuky jsou vypnuté.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Hudba je vypnutá.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Změnit pozadí</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Změnit obtížnost</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Karetní hlavolam se vzory</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Vytvořili vývojáři hry Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Rozdání č. %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Toto rozdání znovu</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Stejné karty, nová hra</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Tip: další tah (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Ukáže dobrý další tah. Hra s tipem se nezapíše mezi nejlepší výsledky.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Jazyk: čeština</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Další jazyky …</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Pozadí: šedé</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Pozadí: hnědé</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Pozadí: zelené</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Pozadí: modré</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Pozadí: červené</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>master</source>
        <translation>Mistr</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>Šampion</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Zapnout nebo vypnout hudbu.
Vlastní hudbu (*.mid) dej do %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Hudba: žádná</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Hudba: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Zvuky: zapnuto</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Zvuky: vypnuto</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Hudba: vypnuto</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Obtížnost: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>Nejlepší nalezený výsledek: %1; ty: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>Nejlepší nalezený výsledek: %1 bodů; ty: %2 bodů, %3 po odečtení času</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Ukázat nejlepší partii (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Ukáže na hrací ploše nejlepší partii nalezenou pro toto rozdání, tah po tahu</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>jen červené</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>jen zelené</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>jen modré</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>jen fialové</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>dvojice</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>trojice</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>dva páry</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>čtveřice</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>součet větší než 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>jen liché hodnoty</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>součet menší než 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>násobky 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>postupka (např. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>násobky 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>hodnoty i barvy různé</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>jen číslice 1 (1 nebo 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>násobky 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>čtyři čtyřky</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>A</translation>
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
        <translation>Rozdání číslo %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nová hra, rozdání číslo %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 na místě %2, zakrytá karta: %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 v ruce, z hromádky %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 v ruce, z hromádky %2. Místo %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Nabízí se: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, body: %2</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 s barevným bonusem, body: %2</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, teď s barevným bonusem, body: %2</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Už se nic nenabízí</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Zpět k dohrané hře</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Zpět k nové hře</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Místo %1, body: %2. Tvoje jméno</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 je v tabulce nejlepších výsledků: místo %2, body: %3</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Ano: Enter nebo %2. Ne: Escape nebo %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Ukázat nejlepší partii: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, nadpis úrovně %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Odkaz: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>prázdná</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 v ruce</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>z hromádky %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Tah vrácen. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Tah zopakován. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>místo %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>nabízí se, body: %1</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>nabízí se s barevným bonusem, body: %1</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>získaný</translation>
    </message>
    <message>
        <source>open</source>
        <translation>nezískaný</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 zpět na hromádku %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Získáno: %1, body: %2. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Vyhráno. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Prohráno. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Hra pozastavena</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Hra pokračuje</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Další kartu musíš položit na žolíka!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Hurá, povedlo se ti to!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Bohužel, tohle nestačilo.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Opravdu chceš ukončit hru?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Opravdu chceš hru vzdát?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Opravdu chceš vynulovat statistiku?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>hromádka %1, jedna karta</numerusform>
            <numerusform>hromádka %1, %n karty</numerusform>
            <numerusform>hromádka %1, %n karet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Statistika</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Poslední hra: rozdání č. %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Zatím žádná započítaná hra</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Vynulovat statistiku</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Nastavit všechna čísla na nulu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Hry, ve kterých byl ukázán tip, vrácen tah nebo předem zhlédnuta nejlepší partie</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Odehráno</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vyhráno</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Prohráno</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Úspěšnost</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Nejlepší skóre</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Průměrné skóre</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Poslední skóre</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuální série</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Nejdelší série</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Odehraný čas</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>S pomocí</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Tvoje nastavení a nejlepší výsledky se neuloží.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Uložené nastavení a nejlepší výsledky se nepodařilo přečíst. Hra začne s výchozím nastavením a v této relaci soubor nepřepíše.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Tvůj záznam v tabulce nejlepších výsledků se neuložil.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Tvoje herní statistika se neuložila.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Nejlepší výsledek nalezený pro tvou poslední hru se neuložil.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Tvoje nastavení (obtížnost, pozadí, jazyk, zvuky, hudba, poloha okna) se neuložilo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Nemáš oprávnění zapisovat do složky %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Soubor nastavení %1 je jen pro čtení.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Disk, na kterém je %1, je jen pro čtení.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Nemáš oprávnění číst soubor nastavení %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Soubor nastavení %1 je větší než 1 MiB, příliš velký na to, aby patřil této hře.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Po uložení by byl soubor nastavení %1 větší než 1 MiB a nešel by znovu přečíst.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1 nebo některá složka na cestě k němu není tím, čím má být (složka tam, kde má být soubor, nebo naopak).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Systém ohlásil chybu při zápisu %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Uvolni na disku trochu místa a zkus to znovu.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Dej si oprávnění k zápisu do složky (například: chmod u+rwx &quot;%1&quot;) a zkus to znovu.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Hra ho nechá, jak je. Aby hra mohla ukládat, povol do něj zápis (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Povol zápis na disk, nebo ukládej nastavení jinam (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Dej si oprávnění ho číst (například: chmod u+rw &quot;%1&quot; a chmod u+rwx na jeho složku) a pak hru spusť znovu.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Přesuň %1 jinam nebo ho smaž; hra pak vytvoří nový.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Zkus to později.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 a ještě %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Stiskni OK a zkus to znovu, nebo Zrušit, pokud se záznamu vzdáváš.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Některé hodnoty v souboru nastavení %1 jsou poškozené (obsahují řídicí znaky, které hra nikdy nezapisuje): %2. Hra pro ně použije výchozí hodnoty a nahradí je, až je příště uloží.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>poznámky a zdvojené řádky</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Soubor nastavení %1 by přerostl 1 MiB a pak by nešel znovu přečíst. Aby se zachovalo tvoje nastavení, nejlepší výsledky a statistika, hra vynechala záznamy, které nejsou její, od největších: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Vzdát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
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
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Začínám novou hru.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Vzdávám to.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Chceš vzdát hru, která ještě nezačala?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Dám si pauzu.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Chceš pauzu, když hra ještě nezačala?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Kdo je nejlepší?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Chci něco změnit.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Kdo tuhle hru vymyslel?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Nejdřív mrknu na pravidla.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Prozatím mám dost.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - Začátečník</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - Pokročilý</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - Mistr</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - Šampion</translation>
    </message>
</context>
</TS>
