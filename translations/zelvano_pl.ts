<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>z pomocą</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Ta gra nie trafi na listę najlepszych wyników.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Pokazano podpowiedź.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Cofnięto ruch.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>Przed grą obejrzano najlepszą partię tego rozdania.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Ta gra nie liczy się już do listy najlepszych wyników.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Ruch cofnięty: bez wpisu na listę najlepszych wyników.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Najlepsza partia obejrzana przed grą: bez wpisu na listę najlepszych wyników.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Z podpowiedzią: bez wpisu na listę najlepszych wyników.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Najlepsza partia: %1 pkt. ← → krok, spacja wstrzymuje, Esc kończy</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Najlepsza partia: %1 pkt, wygrana. Esc kończy</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Najlepsza partia: %1 pkt. Esc kończy</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Najlepsza partia %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 pkt</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>zebrane pozostałe karty: %1 pkt</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (wstrzymana)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Trwa szukanie najlepszej partii …</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Cofnij ruch	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Ponów ruch	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Podpowiedź: następny ruch	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>To samo rozdanie od nowa	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Pokaż najlepszą partię	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Statystyki	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>czerwona %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>zielona %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>niebieska %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>fioletowa %1</translation>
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
        <translatorcomment>ż.; kartę nazywa się kolorem i wartością: „czerwona 7”, „zielona karta”</translatorcomment>
        <translation>karta</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>ż.; „talia liczy 54 karty”</translatorcomment>
        <translation>talia</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>m., D. jokera, lm. jokery; forma „dżoker” też poprawna, ale gracze piszą „joker”</translatorcomment>
        <translation>joker</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>m., Msc. w rzędzie; cztery karty pośrodku</translatorcomment>
        <translation>rząd</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>n.; „miejsce 2 w rzędzie”; czytnik ekranu: „miejsce 2 w rzędzie”</translatorcomment>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>m.; „stos 3”, „pięć stosów”</translatorcomment>
        <translation>stos</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>cz.; położyć kartę w rzędzie; „położona karta”</translatorcomment>
        <translation>położyć</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>cz.; „czerwona 7 zakrywa niebieską 3”; karty leżące niżej to „karty niżej w stosie” (nie „zakryte”, to znaczy: koszulką do góry)</translatorcomment>
        <translation>zakryć</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>m.; ruch = położona karta albo zaliczony układ</translatorcomment>
        <translation>ruch</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>m.; to, co rząd ma spełnić (jak układy w pokerze); nie „wzór”</translatorcomment>
        <translation>układ</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>cz.; zaliczyć układ = wziąć za niego punkty</translatorcomment>
        <translation>zaliczyć</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>rząd spełnia układ i można go zaliczyć; komunikat „Dostępne: …”; nie „oferowany”</translatorcomment>
        <translation>dostępny</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>ż.; potrójne punkty, gdy wszystkie karty w rzędzie są w jednym kolorze; „dostępny z premią za kolor”</translatorcomment>
        <translation>premia za kolor</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>1 punkt, 2–4 punkty, 5 i więcej punktów; przy liczbie w tekście gry skrót „pkt” („Najlepsza partia: 3450 pkt”), bo jedna forma nie pasuje do każdej liczby</translatorcomment>
        <translation>punkty</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>m.; etykieta „Wynik:”; suma razem z zegarem</translatorcomment>
        <translation>wynik</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>m.; zabiera punkt co 300 ms</translatorcomment>
        <translation>zegar</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>n.; rozkład kart z numerem; „gra” = jedna rozegrana gra</translatorcomment>
        <translation>rozdanie</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>przycisk i komunikat</translatorcomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>przycisk; w tekście „poddać grę”, „poddanie się”</translatorcomment>
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>przycisk; klawisz Pause; „gra wstrzymana”</translatorcomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>m.; etykieta „Poziom:”; na ekranie nie „poziom trudności” (za długie)</translatorcomment>
        <translation>poziom</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>lm.; „lista najlepszych wyników”; tytuł „Zelvano - Najlepsze wyniki”</translatorcomment>
        <translation>najlepsze wyniki</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>ż.; „Podpowiedź: połóż czerwoną 7 ze stosu 2 na miejscu 3”; klawisz H</translatorcomment>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>komunikat „Ruch cofnięty.”</translatorcomment>
        <translation>cofnąć</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>komunikat „Ruch ponowiony.”</translatorcomment>
        <translation>ponowić</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>ż.; partia znaleziona przez grę dla rozdania; „Pokaż najlepszą partię (B)”</translatorcomment>
        <translation>najlepsza partia</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>„Najlepszy znaleziony wynik: 3450 pkt; ty: …”</translatorcomment>
        <translation>najlepszy znaleziony wynik</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>lm.; tytuł „Zelvano - Statystyki”</translatorcomment>
        <translation>statystyki</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>z podpowiedzią albo cofniętym ruchem: poza listą najlepszych wyników, liczona osobno; „Ruch cofnięty: ta gra nie trafi na listę najlepszych wyników.”</translatorcomment>
        <translation>gra z pomocą</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>zapisana przy zamknięciu, wraca wstrzymana przy następnym starcie; „Twoja ostatnia gra wróciła, wstrzymana: naciśnij P, żeby grać dalej.”</translatorcomment>
        <translation>zapisana gra</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>lm.; przycisk i strona opcji</translatorcomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>n.; „Tło: zielone”; kolory: szare, brązowe, zielone, niebieskie, czerwone</translatorcomment>
        <translation>tło</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>lm.; „Dźwięki: włączone”; w tekście „efekty dźwiękowe”</translatorcomment>
        <translation>dźwięki</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>ż.; „Muzyka: wyłączona”</translatorcomment>
        <translation>muzyka</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>„czerwona 7 w ręce, ze stosu 2”</translatorcomment>
        <translation>w ręce</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>ż. czerwona: „czerwona 7”, „czerwone karty”</translatorcomment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>ż. zielona</translatorcomment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>ż. niebieska</translatorcomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>ż. fioletowa</translatorcomment>
        <translation>fioletowy</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Pomoc</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Pomoc&lt;/h2&gt;&lt;p&gt;Nie znaleziono pliku pomocy:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Jego miejsce jest w folderze danych gry.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Najlepsze wyniki</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>usuń wszystkie wpisy</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Dopisz do listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Twoja ostatnia gra wróciła, wstrzymana: naciśnij P, żeby grać dalej.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Twoja ostatnia gra wróciła, wstrzymana: naciśnij P, żeby grać dalej. Jeszcze jedna zapisana gra wróci przy następnym uruchomieniu.</numerusform>
            <numerusform>Twoja ostatnia gra wróciła, wstrzymana: naciśnij P, żeby grać dalej. Jeszcze %n zapisane gry wrócą przy kolejnych uruchomieniach.</numerusform>
            <numerusform>Twoja ostatnia gra wróciła, wstrzymana: naciśnij P, żeby grać dalej. Jeszcze %n zapisanych gier wróci przy kolejnych uruchomieniach.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>Gra zapisana przy ostatnim zamknięciu była uszkodzona i została odrzucona.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Nie udało się zapisać rozdania nr %1 przy ostatnim zamknięciu gry; zostało utracone.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Następną kartę musisz
położyć na jokerze!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Hurra,
udało ci się!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Niestety,
to nie wystarczyło.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Czy na pewno chcesz
zakończyć grę?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Czy na pewno chcesz
poddać tę grę?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Czy na pewno chcesz
wyzerować statystyki?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>%1 ze stosu %2 na miejsce %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>zalicz „%1”</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Podpowiedź: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Powrót do gry</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Mówię po polsku.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Włącz lub wyłącz dźwięki</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Dźwięki są włączone.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Dźwięki są wyłączone.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Muzyka jest wyłączona.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Zmień tło</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Zmień poziom</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Karciana łamigłówka z układami</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Autorzy: zespół Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Rozdanie nr %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>To samo rozdanie od nowa</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Te same karty, nowa gra</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Podpowiedź: następny ruch (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Pokazuje dobry następny ruch. Gra z podpowiedzią nie trafia na listę najlepszych wyników.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Język: polski</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Więcej języków …</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Tło: szare</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Tło: brązowe</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Tło: zielone</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Tło: niebieskie</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Tło: czerwone</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>początkujący</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>zaawansowany</translation>
    </message>
    <message>
        <source>master</source>
        <translation>mistrz</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>arcymistrz</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Włącz lub wyłącz muzykę.
Własną muzykę (*.mid) umieść w %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Muzyka: brak</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Muzyka: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Dźwięki: włączone</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Dźwięki: wyłączone</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Muzyka: wyłączona</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Poziom: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>Najlepszy znaleziony wynik: %1; ty: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>Najlepszy znaleziony wynik: %1 pkt; ty: %2 pkt, %3 po odjęciu czasu</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Pokaż najlepszą partię (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Pokazuje na stole najlepszą partię znalezioną dla tego rozdania, ruch po ruchu</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>tylko czerwone</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>tylko zielone</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>tylko niebieskie</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>tylko fioletowe</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>para</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>dwie pary</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>kareta</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>suma większa niż 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>tylko nieparzyste</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>suma mniejsza niż 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>wielokrotności 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>strit (np. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>wielokrotności 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>różne wartości i kolory</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>same jedynki (1 lub 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>wielokrotności 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>cztery czwórki</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>T</translation>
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
        <translation>Rozdanie numer %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nowa gra, rozdanie numer %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 na miejscu %2, zakryta karta: %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 w ręce, ze stosu %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 w ręce, ze stosu %2. Miejsce %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Dostępne: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, punkty: %2</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 z premią za kolor, punkty: %2</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, teraz z premią za kolor, punkty: %2</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Brak dostępnych układów</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Powrót do zakończonej gry</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Powrót do nowej gry</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Miejsce %1, punkty: %2. Twoje imię</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 jest na liście najlepszych wyników: miejsce %2, punkty: %3</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Tak: Enter lub %2. Nie: Escape lub %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Pokaż najlepszą partię: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, nagłówek poziomu %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Odnośnik: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>pusty</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 w ręce</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>ze stosu %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Ruch cofnięty. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Ruch ponowiony. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>miejsce %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>dostępny, punkty: %1</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>dostępny z premią za kolor, punkty: %1</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>zaliczony</translation>
    </message>
    <message>
        <source>open</source>
        <translation>niezaliczony</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 z powrotem na stosie %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Zaliczono: %1, punkty: %2. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Wygrana. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Przegrana. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Gra wznowiona</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Następną kartę musisz położyć na jokerze!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Hurra, udało ci się!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Niestety, to nie wystarczyło.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Czy na pewno chcesz zakończyć grę?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Czy na pewno chcesz poddać tę grę?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Czy na pewno chcesz wyzerować statystyki?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>stos %1, jedna karta</numerusform>
            <numerusform>stos %1, %n karty</numerusform>
            <numerusform>stos %1, %n kart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Statystyki</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Ostatnia gra: rozdanie nr %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Jeszcze nie policzono żadnej gry</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Ustaw wszystkie liczby na zero</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Gry, w których pokazano podpowiedź, cofnięto ruch albo przed grą obejrzano najlepszą partię</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Procent wygranych</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Średni wynik</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Ostatni wynik</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Obecna seria</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Najdłuższa seria</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Z pomocą</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Twoje ustawienia i najlepsze wyniki nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Nie udało się odczytać zapisanych ustawień i najlepszych wyników. Gra startuje z ustawieniami domyślnymi i w tej sesji nie nadpisze pliku.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Twój wpis na liście najlepszych wyników nie został zapisany.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Twoje statystyki gry nie zostały zapisane.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Najlepszy wynik znaleziony dla twojej ostatniej gry nie został zapisany.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Twoje ustawienia (poziom, tło, język, dźwięki, muzyka, położenie okna) nie zostały zapisane.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Nie masz uprawnień do zapisu w folderze %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Plik ustawień %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Dysk, na którym leży %1, jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Nie masz uprawnień do odczytu pliku ustawień %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Plik ustawień %1 ma ponad 1 MiB – o wiele za dużo jak na plik tej gry.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Po zapisaniu plik ustawień %1 miałby ponad 1 MiB i nie dałoby się go ponownie odczytać.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1 albo któryś folder na drodze do niego nie jest tym, czym powinien być (folder tam, gdzie powinien być plik, albo odwrotnie).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>System zgłosił błąd podczas zapisywania %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Zwolnij trochę miejsca na dysku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Nadaj sobie prawo zapisu w folderze (na przykład: chmod u+rwx &quot;%1&quot;) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Gra zostawia go bez zmian. Żeby gra mogła zapisywać, zdejmij z niego ochronę przed zapisem (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Umożliw zapis na dysku albo przechowuj ustawienia w innym miejscu (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Nadaj sobie prawo odczytu (na przykład: chmod u+rw &quot;%1&quot; oraz chmod u+rwx dla jego folderu), a potem uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Przenieś albo usuń %1; gra utworzy wtedy nowy plik.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 i jeszcze %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Naciśnij OK, żeby spróbować ponownie, albo Anuluj, żeby zrezygnować z wpisu.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Niektóre wartości w pliku ustawień %1 są uszkodzone (zawierają znaki sterujące, których gra nigdy nie zapisuje): %2. Gra używa dla nich wartości domyślnych i zastąpi je, gdy następnym razem je zapisze.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>komentarze i powtórzone wiersze</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Plik ustawień %1 przekroczyłby 1 MiB i nie dałoby się go ponownie odczytać. Żeby zachować twoje ustawienia, najlepsze wyniki i statystyki, gra pominęła wpisy, które nie należą do niej, zaczynając od największych: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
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
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Zaczynam nową grę.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Poddaję się.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Chcesz poddać grę, która się jeszcze nie zaczęła?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Potrzebuję przerwy.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Chcesz zrobić przerwę, zanim gra się zaczęła?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Kto jest najlepszy?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Chcę coś zmienić.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Kto wymyślił tę grę?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Najpierw rzucę okiem na zasady.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Na razie mam dość.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - początkujący</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - zaawansowany</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - mistrz</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - arcymistrz</translation>
    </message>
</context>
</TS>
