<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
    <context>
        <name>Assist</name>
        <message>
            <source>with help</source>
            <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
            <translation>mit Hilfe</translation>
        </message>
        <message>
            <source>This game gets no highscore entry.</source>
            <translation>Dieses Spiel kommt nicht in die Bestenliste.</translation>
        </message>
        <message>
            <source>A hint was shown.</source>
            <translation>Ein Tipp wurde gezeigt.</translation>
        </message>
        <message>
            <source>A move was taken back.</source>
            <translation>Ein Zug wurde zurückgenommen.</translation>
        </message>
        <message>
            <source>The best play of this deal was watched before the game.</source>
            <translation>Die beste Partie dieses Spiels wurde vorher angesehen.</translation>
        </message>
        <message>
            <source>This game no longer counts for the highscore list.</source>
            <translation>Dieses Spiel zählt nicht mehr für die Bestenliste.</translation>
        </message>
        <message>
            <source>A move was taken back: no highscore entry.</source>
            <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
            <translation>Mit Zugrücknahme gespielt: kein Eintrag in die Bestenliste.</translation>
        </message>
        <message>
            <source>The best play was watched first: no highscore entry.</source>
            <translation>Die beste Partie war vorher zu sehen: kein Eintrag in die Bestenliste.</translation>
        </message>
        <message>
            <source>A hint was used: no highscore entry.</source>
            <translation>Mit Tipp gespielt: kein Eintrag in die Bestenliste.</translation>
        </message>
    </context>
    <context>
        <name>BestPlay</name>
        <message>
            <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
            <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
            <translation>Beste Partie: %1 Punkte. ← → Schritt, Leertaste Pause, Esc Ende</translation>
        </message>
        <message>
            <source>Best play: %1 points, won. Esc leaves</source>
            <translation>Beste Partie: %1 Punkte, gewonnen. Esc beendet</translation>
        </message>
        <message>
            <source>Best play: %1 points. Esc leaves</source>
            <translation>Beste Partie: %1 Punkte. Esc beendet</translation>
        </message>
        <message>
            <source>Best play %1/%2: %3</source>
            <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
            <translation>Beste Partie %1/%2: %3</translation>
        </message>
        <message>
            <source>%1: %2 points</source>
            <extracomment>%1 the claim ("claim “sequence”"), %2 what it pays.</extracomment>
            <translation>%1: %2 Punkte</translation>
        </message>
        <message>
            <source>the cards left collected: %1 points</source>
            <translation>Restkarten eingesammelt: %1 Punkte</translation>
        </message>
        <message>
            <source>%1 (paused)</source>
            <translation>%1 (angehalten)</translation>
        </message>
        <message>
            <source>Searching for the best play …</source>
            <translation>Die beste Partie wird gesucht …</translation>
        </message>
    </context>
    <context>
        <name>BoardMenu</name>
        <message>
            <source>Take back the move	Ctrl+Z</source>
            <extracomment>The board's context menu. The key after the tab is shown as the item's shortcut, in the names the keyboards of the language print on their keys.</extracomment>
            <translation>Zug zurücknehmen	Strg+Z</translation>
        </message>
        <message>
            <source>Play the move again	Ctrl+Shift+Z</source>
            <translation>Zug noch einmal	Strg+Umschalt+Z</translation>
        </message>
        <message>
            <source>Hint: the next move	H</source>
            <translation>Tipp: der nächste Zug	H</translation>
        </message>
        <message>
            <source>Restart this deal	Ctrl+R</source>
            <translation>Noch einmal von vorn	Strg+R</translation>
        </message>
        <message>
            <source>Show the best play	B</source>
            <translation>Beste Partie zeigen	B</translation>
        </message>
        <message>
            <source>Statistics	Ctrl+T</source>
            <translation>Statistik	Strg+T</translation>
        </message>
    </context>
    <context>
        <name>Cards</name>
        <message>
            <source>red %1</source>
            <extracomment>A card by its colour and value (%1): "red 7". Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
            <translation>rot %1</translation>
        </message>
        <message>
            <source>green %1</source>
            <translation>grün %1</translation>
        </message>
        <message>
            <source>blue %1</source>
            <translation>blau %1</translation>
        </message>
        <message>
            <source>violet %1</source>
            <translation>violett %1</translation>
        </message>
        <message>
            <source>joker</source>
            <translation>Joker</translation>
        </message>
    </context>
    <context>
        <name>Glossary</name>
        <message>
            <source>card</source>
            <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
            <translation>Karte</translation>
        </message>
        <message>
            <source>deck</source>
            <extracomment>All the cards of the game.</extracomment>
            <translation>Kartenspiel</translation>
        </message>
        <message>
            <source>joker</source>
            <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
            <translation>Joker</translation>
        </message>
        <message>
            <source>row</source>
            <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
            <translation>Reihe</translation>
        </message>
        <message>
            <source>row position</source>
            <extracomment>One of the four places of the row, counted from the left ("position 2").</extracomment>
            <translation>Reihenplatz</translation>
        </message>
        <message>
            <source>stack</source>
            <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
            <translation>Stapel</translation>
        </message>
        <message>
            <source>drop</source>
            <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
            <translation>ablegen</translation>
        </message>
        <message>
            <source>cover</source>
            <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
            <translation>decken</translation>
        </message>
        <message>
            <source>move</source>
            <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
            <translation>Zug</translation>
        </message>
        <message>
            <source>pattern</source>
            <extracomment>What the row is tested against ("only red", "sequence"); each can be claimed once a game.</extracomment>
            <translation>Muster</translation>
        </message>
        <message>
            <source>claim</source>
            <extracomment>To take an offered pattern for its points.</extracomment>
            <translation>nehmen</translation>
        </message>
        <message>
            <source>offered</source>
            <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
            <translation>angeboten</translation>
        </message>
        <message>
            <source>colour bonus</source>
            <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
            <translation>Farbbonus</translation>
        </message>
        <message>
            <source>points</source>
            <extracomment>What a claim pays, and what the clock takes away.</extracomment>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>score</source>
            <extracomment>The points of the game so far, shown above the board.</extracomment>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>clock</source>
            <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
            <translation>Uhr</translation>
        </message>
        <message>
            <source>deal</source>
            <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
            <translation>Spiel (Spiel Nr. …)</translation>
        </message>
        <message>
            <source>new game</source>
            <extracomment>The toolbar's first button: shuffle and deal anew.</extracomment>
            <translation>neues Spiel</translation>
        </message>
        <message>
            <source>give up</source>
            <extracomment>To end the running game as lost.</extracomment>
            <translation>aufgeben</translation>
        </message>
        <message>
            <source>pause</source>
            <extracomment>The clock stands and the board is hidden.</extracomment>
            <translation>Pause</translation>
        </message>
        <message>
            <source>skill level</source>
            <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
            <translation>Spielstärke</translation>
        </message>
        <message>
            <source>highscore list</source>
            <extracomment>The fifteen best scores of a skill level, with the players' names.</extracomment>
            <translation>Bestenliste</translation>
        </message>
        <message>
            <source>hint</source>
            <extracomment>The solver's next move, shown on the board when asked for (H).</extracomment>
            <translation>Tipp</translation>
        </message>
        <message>
            <source>take back</source>
            <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
            <translation>Zug zurücknehmen</translation>
        </message>
        <message>
            <source>play again</source>
            <extracomment>To redo a move taken back.</extracomment>
            <translation>Zug noch einmal</translation>
        </message>
        <message>
            <source>best play</source>
            <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
            <translation>beste Partie</translation>
        </message>
        <message>
            <source>best found</source>
            <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
            <translation>bestes gefundenes Ergebnis</translation>
        </message>
        <message>
            <source>statistics</source>
            <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>with help</source>
            <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says "with help".</extracomment>
            <translation>mit Hilfe</translation>
        </message>
        <message>
            <source>kept game</source>
            <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
            <translation>gespeichertes Spiel</translation>
        </message>
        <message>
            <source>options</source>
            <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>background</source>
            <extracomment>The colour of the board's wood: grey, brown, green, blue or red.</extracomment>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>sound</source>
            <extracomment>The short noises of the game, as against its music.</extracomment>
            <translation>Geräusche</translation>
        </message>
        <message>
            <source>music</source>
            <translation>Musik</translation>
        </message>
        <message>
            <source>in hand</source>
            <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
            <translation>in der Hand</translation>
        </message>
        <message>
            <source>red</source>
            <extracomment>The four colours of the cards (and of four patterns).</extracomment>
            <translation>rot</translation>
        </message>
        <message>
            <source>green</source>
            <translation>grün</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>blau</translation>
        </message>
        <message>
            <source>violet</source>
            <translation>violett</translation>
        </message>
    </context>
    <context>
        <name>Help</name>
        <message>
            <source>Zelvano – Help</source>
            <translation>Zelvano – Hilfe</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game's data folder.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Zelvano – Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei wurde nicht gefunden:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Sie gehört in den Datenordner des Spiels.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>Highscore</name>
        <message>
            <source>Zelvano - Highscore</source>
            <translation>Zelvano - Bestenliste</translation>
        </message>
        <message>
            <source>remove all entries</source>
            <translation>alle Einträge löschen</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Dein Name</translation>
        </message>
        <message>
            <source>put in list</source>
            <translation>In Liste aufnehmen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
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
            <translation>Dein letztes Spiel ist zurück, angehalten: P setzt es fort.</translation>
        </message>
        <message numerus="yes">
            <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
            <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
            <translation>
                <numerusform>Dein letztes Spiel ist zurück, angehalten: P setzt es fort. Ein weiteres gespeichertes Spiel kommt beim nächsten Start.</numerusform>
                <numerusform>Dein letztes Spiel ist zurück, angehalten: P setzt es fort. %n weitere gespeicherte Spiele kommen bei den nächsten Starts.</numerusform>
            </translation>
        </message>
        <message>
            <source>The game kept at the last close was damaged and has been dropped.</source>
            <translation>Das zuletzt gespeicherte Spiel war beschädigt und wurde verworfen.</translation>
        </message>
        <message>
            <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
            <extracomment>%1: the deal's number.</extracomment>
            <translation>Das Spiel Nr. %1 konnte beim letzten Beenden nicht gespeichert werden und ist verloren.</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>You must put the next
card on the joker!</source>
            <extracomment>Two lines: the line break parts them.</extracomment>
            <translation>Du musst die nächste Karte
auf den Joker legen!</translation>
        </message>
        <message>
            <source>Hurrah,
you made it!</source>
            <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
            <translation>Hurra,
du hast es geschafft!</translation>
        </message>
        <message>
            <source>Sorry
but this wasn't enough.</source>
            <extracomment>Two lines; the first stands alone and larger. "Sorry" comes without its comma on purpose: players see it so. (German's "Das ist sich leider nicht ausgegangen" is Austrian, also on purpose.)</extracomment>
            <translation>Das ist sich leider
nicht ausgegangen.</translation>
        </message>
        <message>
            <source>Do you really want to
exit the game?</source>
            <extracomment>Two lines: the line break parts them.</extracomment>
            <translation>Willst Du das Spiel
wirklich beenden?</translation>
        </message>
        <message>
            <source>Do you really want to
give up then game?</source>
            <extracomment>Two lines. "then game" is the game's own English, kept on purpose: it means "the game".</extracomment>
            <translation>Willst Du die Partie
wirklich aufgeben?</translation>
        </message>
        <message>
            <source>Do you really want to
reset the statistics?</source>
            <translation>Willst Du die Statistik
wirklich löschen?</translation>
        </message>
    </context>
    <context>
        <name>Moves</name>
        <message>
            <source>drop the %1 from stack %2 on position %3</source>
            <extracomment>A move: %1 the card ("violet 6"), %2 its stack, %3 the row position it goes on.</extracomment>
            <translation>%1 von Stapel %2 auf Platz %3</translation>
        </message>
        <message>
            <source>claim “%1”</source>
            <extracomment>A move: claim the pattern %1, in the language's quotation marks.</extracomment>
            <translation>nimm „%1“</translation>
        </message>
        <message>
            <source>Hint: %1</source>
            <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
            <translation>Tipp: %1</translation>
        </message>
    </context>
    <context>
        <name>Options</name>
        <message>
            <source>Back to game</source>
            <translation>Zurück zum Spiel</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>Einstellungen:</translation>
        </message>
        <message>
            <source>Change language</source>
            <translation>Sprache ändern</translation>
        </message>
        <message>
            <source>I speak English.</source>
            <extracomment>The language row of the options page, in the language it names.</extracomment>
            <translation>Ich spreche deutsch.</translation>
        </message>
        <message>
            <source>Sound on or off</source>
            <extracomment>Without a full stop, unlike the music's line: kept as players have always seen it.</extracomment>
            <translation>Geräusche ein- und ausschalten.</translation>
        </message>
        <message>
            <source>Sound is on.</source>
            <translation>Geräusche sind an.</translation>
        </message>
        <message>
            <source>Sound is off.</source>
            <translation>Geräusche sind aus.</translation>
        </message>
        <message>
            <source>Music is off.</source>
            <translation>Musik ist aus.</translation>
        </message>
        <message>
            <source>Change background</source>
            <translation>Hintergrund ändern</translation>
        </message>
        <message>
            <source>Change skill level</source>
            <translation>Spielstärke ändern</translation>
        </message>
        <message>
            <source>A card-pattern puzzle</source>
            <extracomment>Below the game's name on the info page.</extracomment>
            <translation>Ein Legespiel mit Kartenmustern</translation>
        </message>
        <message>
            <source>Made by the Zelvano developers</source>
            <translation>Gemacht von den Zelvano-Entwicklern</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <extracomment>%1: the deal's number, which deals the same cards every time.</extracomment>
            <translation>Spiel Nr. %1</translation>
        </message>
        <message>
            <source>Restart this deal</source>
            <translation>Noch einmal von vorn</translation>
        </message>
        <message>
            <source>The same cards, a new game</source>
            <translation>Dieselben Karten, ein neues Spiel</translation>
        </message>
        <message>
            <source>Hint: the next move (H)</source>
            <translation>Tipp: der nächste Zug (H)</translation>
        </message>
        <message>
            <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
            <translation>Zeigt einen guten nächsten Zug. Ein Spiel mit Tipp kommt nicht in die Bestenliste.</translation>
        </message>
        <message>
            <source>Language: English</source>
            <extracomment>What a screen reader calls the language picture: "Language:" and this language's name.</extracomment>
            <translation>Sprache: Deutsch</translation>
        </message>
        <message>
            <source>More languages …</source>
            <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
            <translation>Weitere Sprachen …</translation>
        </message>
        <message>
            <source>Background: grey</source>
            <translation>Hintergrund: grau</translation>
        </message>
        <message>
            <source>Background: brown</source>
            <translation>Hintergrund: braun</translation>
        </message>
        <message>
            <source>Background: green</source>
            <translation>Hintergrund: grün</translation>
        </message>
        <message>
            <source>Background: blue</source>
            <translation>Hintergrund: blau</translation>
        </message>
        <message>
            <source>Background: red</source>
            <translation>Hintergrund: rot</translation>
        </message>
        <message>
            <source>basic</source>
            <extracomment>The skill levels, from the easiest. The options page names the top level "champions", the window's title "champion".</extracomment>
            <translation>Anfänger</translation>
        </message>
        <message>
            <source>advanced</source>
            <translation>Fortgeschrittene</translation>
        </message>
        <message>
            <source>master</source>
            <translation>Meister</translation>
        </message>
        <message>
            <source>champions</source>
            <translation>Champions</translation>
        </message>
        <message>
            <source>Music on or off.
Your own music (*.mid) goes in %1</source>
            <extracomment>The music picture's tooltip. %1: the folder where the player's own tunes go.</extracomment>
            <translation>Musik ein- und ausschalten.
Eigene Musik (*.mid) gehört in %1</translation>
        </message>
        <message>
            <source>Music: none</source>
            <extracomment>While music is on and no tune was found.</extracomment>
            <translation>Musik: keine</translation>
        </message>
        <message>
            <source>Music: %1</source>
            <extracomment>%1: the name of the tune playing.</extracomment>
            <translation>Musik: %1</translation>
        </message>
        <message>
            <source>Sound: on</source>
            <translation>Geräusche: an</translation>
        </message>
        <message>
            <source>Sound: off</source>
            <translation>Geräusche: aus</translation>
        </message>
        <message>
            <source>Music: off</source>
            <translation>Musik: aus</translation>
        </message>
        <message>
            <source>Skill level: %1</source>
            <extracomment>%1: the skill level's name, as the options page writes it.</extracomment>
            <translation>Spielstärke: %1</translation>
        </message>
    </context>
    <context>
        <name>Par</name>
        <message>
            <source>best found for this deal: %1; you: %2</source>
            <extracomment>The best result the solver found for the deal, and the player's final score.</extracomment>
            <translation>Bestes gefundenes Ergebnis: %1; du: %2</translation>
        </message>
        <message>
            <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
            <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player's final score.</extracomment>
            <translation>Bestes gefundenes Ergebnis: %1 Punkte; du: %2 Punkte, %3 nach der Uhr</translation>
        </message>
        <message>
            <source>Show the best play (B)</source>
            <translation>Beste Partie zeigen (B)</translation>
        </message>
        <message>
            <source>Shows the best play found for this deal on the board, move by move</source>
            <translation>Zeigt die beste gefundene Partie dieses Spiels Zug für Zug auf dem Brett</translation>
        </message>
    </context>
    <context>
        <name>Patterns</name>
        <message>
            <source>only red</source>
            <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
            <translation>nur rot</translation>
        </message>
        <message>
            <source>only green</source>
            <translation>nur grün</translation>
        </message>
        <message>
            <source>only blue</source>
            <translation>nur blau</translation>
        </message>
        <message>
            <source>only violet</source>
            <translation>nur violett</translation>
        </message>
        <message>
            <source>two equal values</source>
            <translation>zwei gleiche Werte</translation>
        </message>
        <message>
            <source>three equal values</source>
            <translation>drei gleiche Werte</translation>
        </message>
        <message>
            <source>two pairs with equal values</source>
            <translation>zwei mal zwei gleiche Werte</translation>
        </message>
        <message>
            <source>four equal values</source>
            <translation>vier gleiche Werte</translation>
        </message>
        <message>
            <source>sum bigger than 44</source>
            <translation>Summe größer als 44</translation>
        </message>
        <message>
            <source>only odd values</source>
            <translation>nur ungerade Werte</translation>
        </message>
        <message>
            <source>sum smaller then 14</source>
            <extracomment>The game's own English, kept on purpose ("smaller then"): "sum smaller than 14".</extracomment>
            <translation>Summe kleiner als 14</translation>
        </message>
        <message>
            <source>multiples of 2 (2 4 6 8 10 12)</source>
            <translation>Vielfache von 2 (2 4 6 8 10 12)</translation>
        </message>
        <message>
            <source>sequence (e.g. 5 6 7 8)</source>
            <translation>Sequenz (z.B. 5 6 7 8)</translation>
        </message>
        <message>
            <source>multiples of 3 (3 6 9 12)</source>
            <translation>Vielfache von 3 (3 6 9 12)</translation>
        </message>
        <message>
            <source>values and colors total different</source>
            <extracomment>The game's own English, kept on purpose ("total different"): "values and colours all different".</extracomment>
            <translation>Werte und Farben verschieden</translation>
        </message>
        <message>
            <source>numbers consisting of digit 1 (1 or 11)</source>
            <translation>Zahlen, die nur Einsen enthalten (1 oder 11)</translation>
        </message>
        <message>
            <source>multiples of 4 (4 8 12)</source>
            <translation>Vielfache von 4 (4 8 12)</translation>
        </message>
        <message>
            <source>4 times the number 4</source>
            <translation>4 mal die Ziffer 4</translation>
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
            <translation>Nein</translation>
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
            <extracomment>What a screen reader hears, beyond what the windows show. %1 .. %4 are filled in: cards ("red 7"), places, pattern names, points, as each text's comment in the code says.</extracomment>
            <translation>Spiel Nr. %1</translation>
        </message>
        <message>
            <source>New game, deal %1</source>
            <translation>Neues Spiel, Nr. %1</translation>
        </message>
        <message>
            <source>%1 on row position %2, covers %3</source>
            <translation>%1 auf Reihenplatz %2, deckt %3</translation>
        </message>
        <message>
            <source>%1 in hand, from stack %2</source>
            <translation>%1 in der Hand, von Stapel %2</translation>
        </message>
        <message>
            <source>%1 in hand, from stack %2. Row position %3: %4</source>
            <translation>%1 in der Hand, von Stapel %2. Reihenplatz %3: %4</translation>
        </message>
        <message>
            <source>Offered: %1</source>
            <translation>Angeboten: %1</translation>
        </message>
        <message>
            <source>%1, %2 points</source>
            <translation>%1, %2 Punkte</translation>
        </message>
        <message>
            <source>%1 with colour bonus, %2 points</source>
            <translation>%1 mit Farbbonus, %2 Punkte</translation>
        </message>
        <message>
            <source>%1, now with colour bonus, %2 points</source>
            <translation>%1, jetzt mit Farbbonus, %2 Punkte</translation>
        </message>
        <message>
            <source>No offer left</source>
            <translation>Kein Angebot mehr</translation>
        </message>
        <message>
            <source>Back to the finished game</source>
            <translation>Zurück zum beendeten Spiel</translation>
        </message>
        <message>
            <source>Back to the new game</source>
            <translation>Zurück zum neuen Spiel</translation>
        </message>
        <message>
            <source>Place %1, %2 points. Your name</source>
            <translation>Platz %1, %2 Punkte. Dein Name</translation>
        </message>
        <message>
            <source>%1 is in the highscore list: place %2, %3 points</source>
            <translation>%1 steht in der Bestenliste: Platz %2, %3 Punkte</translation>
        </message>
        <message>
            <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
            <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question's Y and N).</extracomment>
            <translation>%1 Ja: Eingabe oder %2. Nein: Escape oder %3.</translation>
        </message>
        <message>
            <source>%1 OK: Enter.</source>
            <translation>%1 OK: Eingabe.</translation>
        </message>
        <message>
            <source>%1 OK: Enter. Show the best play: B.</source>
            <translation>%1 OK: Eingabe. Beste Partie zeigen: B.</translation>
        </message>
        <message>
            <source>%1, %2: %3</source>
            <translation>%1, %2: %3</translation>
        </message>
        <message>
            <source>%1, heading level %2</source>
            <translation>%1, Überschrift Ebene %2</translation>
        </message>
        <message>
            <source>Link: %1</source>
            <translation>Verweis: %1</translation>
        </message>
        <message>
            <source>empty</source>
            <extracomment>A stack with no card left.</extracomment>
            <translation>leer</translation>
        </message>
        <message>
            <source>%1 in hand</source>
            <extracomment>The card being dragged: %1 the card.</extracomment>
            <translation>%1 in der Hand</translation>
        </message>
        <message>
            <source>from stack %1</source>
            <translation>von Stapel %1</translation>
        </message>
        <message>
            <source>Move taken back. %1</source>
            <extracomment>%1: the score now ("Score: 120").</extracomment>
            <translation>Zug zurückgenommen. %1</translation>
        </message>
        <message>
            <source>Move played again. %1</source>
            <translation>Zug wiederholt. %1</translation>
        </message>
        <message>
            <source>row position %1</source>
            <translation>Reihenplatz %1</translation>
        </message>
        <message>
            <source>offered, %1 points</source>
            <extracomment>A pattern's state: %1 the points it pays now.</extracomment>
            <translation>angeboten, %1 Punkte</translation>
        </message>
        <message>
            <source>offered with colour bonus, %1 points</source>
            <translation>mit Farbbonus angeboten, %1 Punkte</translation>
        </message>
        <message>
            <source>claimed</source>
            <translation>genommen</translation>
        </message>
        <message>
            <source>open</source>
            <translation>offen</translation>
        </message>
        <message>
            <source>%1 back on stack %2</source>
            <extracomment>A card (%1) put back on its stack (%2).</extracomment>
            <translation>%1 zurück auf Stapel %2</translation>
        </message>
        <message>
            <source>Claimed: %1, %2 points. %3</source>
            <extracomment>%1 the pattern, %2 what it paid, %3 the score now ("Score: 120").</extracomment>
            <translation>Genommen: %1, %2 Punkte. %3</translation>
        </message>
        <message>
            <source>Won. %1</source>
            <extracomment>%1: the score ("Score: 120").</extracomment>
            <translation>Gewonnen. %1</translation>
        </message>
        <message>
            <source>Lost. %1</source>
            <translation>Verloren. %1</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Resumed</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>You must put the next card on the joker!</source>
            <extracomment>The message windows' two lines as one sentence, as they are heard.</extracomment>
            <translation>Du musst die nächste Karte auf den Joker legen!</translation>
        </message>
        <message>
            <source>Hurrah, you made it!</source>
            <translation>Hurra, du hast es geschafft!</translation>
        </message>
        <message>
            <source>Sorry, but this wasn't enough.</source>
            <translation>Das ist sich leider nicht ausgegangen.</translation>
        </message>
        <message>
            <source>Do you really want to exit the game?</source>
            <translation>Willst Du das Spiel wirklich beenden?</translation>
        </message>
        <message>
            <source>Do you really want to give up the game?</source>
            <translation>Willst Du die Partie wirklich aufgeben?</translation>
        </message>
        <message>
            <source>Do you really want to reset the statistics?</source>
            <translation>Willst Du die Statistik wirklich löschen?</translation>
        </message>
        <message numerus="yes">
            <source>stack %1, %n cards</source>
            <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
            <translation>
                <numerusform>Stapel %1, %n Karte</numerusform>
                <numerusform>Stapel %1, %n Karten</numerusform>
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
            <translation>Letztes Spiel: Nr. %1</translation>
        </message>
        <message>
            <source>No game counted yet</source>
            <translation>Noch kein Spiel gezählt</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Statistik löschen</translation>
        </message>
        <message>
            <source>Set every figure to zero</source>
            <translation>Alle Zahlen auf null setzen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
            <translation>Spiele, in denen ein Tipp gezeigt, ein Zug zurückgenommen oder vorher die beste Partie angesehen wurde</translation>
        </message>
        <message>
            <source>Played</source>
            <translation>Gespielt</translation>
        </message>
        <message>
            <source>Won</source>
            <translation>Gewonnen</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Verloren</translation>
        </message>
        <message>
            <source>Win rate</source>
            <translation>Gewinnquote</translation>
        </message>
        <message>
            <source>Best score</source>
            <translation>Beste Punkte</translation>
        </message>
        <message>
            <source>Average score</source>
            <translation>Mittlere Punkte</translation>
        </message>
        <message>
            <source>Last score</source>
            <translation>Letzte Punkte</translation>
        </message>
        <message>
            <source>Current streak</source>
            <translation>Siege in Folge</translation>
        </message>
        <message>
            <source>Longest streak</source>
            <translation>Längste Serie</translation>
        </message>
        <message>
            <source>Time played</source>
            <translation>Gespielte Zeit</translation>
        </message>
        <message>
            <source>Played with help</source>
            <translation>Mit Hilfe gespielt</translation>
        </message>
    </context>
    <context>
        <name>Store</name>
        <message>
            <source>Your settings and highscores will not be saved.</source>
            <translation>Deine Einstellungen und Bestenlisten werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
            <translation>Die gespeicherten Einstellungen und Bestenlisten konnten nicht gelesen werden. Das Spiel beginnt mit den Grundeinstellungen und überschreibt die Datei in dieser Sitzung nicht.</translation>
        </message>
        <message>
            <source>Your highscore entry was not saved.</source>
            <translation>Dein Eintrag in der Bestenliste wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Your game statistics were not saved.</source>
            <translation>Deine Spielstatistik wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>The best result found for your last game was not saved.</source>
            <translation>Das beste gefundene Ergebnis deines letzten Spiels wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
            <translation>Deine Einstellungen (Spielstärke, Hintergrund, Sprache, Klang, Musik, Fensterposition) wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>The disk is full.</source>
            <translation>Der Datenträger ist voll.</translation>
        </message>
        <message>
            <source>You have no permission to write to the folder %1.</source>
            <translation>Du hast keine Schreibrechte für den Ordner %1.</translation>
        </message>
        <message>
            <source>The settings file %1 is read-only.</source>
            <translation>Die Einstellungsdatei %1 ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>The disk that holds %1 is read-only.</source>
            <translation>Der Datenträger mit %1 ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>You have no permission to read the settings file %1.</source>
            <translation>Die Einstellungsdatei %1 darf nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The settings file %1 is larger than 1 MiB, far too large to be the game's own.</source>
            <translation>Die Einstellungsdatei %1 ist größer als 1 MiB, viel zu groß für eine Datei des Spiels.</translation>
        </message>
        <message>
            <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
            <translation>Gespeichert wäre die Einstellungsdatei %1 größer als 1 MiB und könnte nicht mehr gelesen werden.</translation>
        </message>
        <message>
            <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
            <translation>%1 oder ein Ordner auf dem Weg dorthin ist keine gewöhnliche Datei.</translation>
        </message>
        <message>
            <source>The system reported an error while writing %1.</source>
            <translation>Das System hat beim Schreiben von %1 einen Fehler gemeldet.</translation>
        </message>
        <message>
            <source>Free some space on the disk, then try again.</source>
            <translation>Schaffe Platz auf dem Datenträger und versuche es noch einmal.</translation>
        </message>
        <message>
            <source>Give yourself write permission on the folder (for example: chmod u+rwx "%1"), then try again.</source>
            <translation>Gib dir Schreibrechte für den Ordner (zum Beispiel: chmod u+rwx "%1") und versuche es noch einmal.</translation>
        </message>
        <message>
            <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w "%1").</source>
            <translation>Das Spiel lässt sie, wie sie ist. Soll es speichern, hebe den Schreibschutz auf (chmod u+w "%1").</translation>
        </message>
        <message>
            <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
            <translation>Mache den Datenträger beschreibbar oder lege die Einstellungen anderswo ab (XDG_CONFIG_HOME).</translation>
        </message>
        <message>
            <source>Give yourself permission to read it (for example: chmod u+rw "%1", and chmod u+rwx on its folder), then start the game again.</source>
            <translation>Gib dir Leserechte (zum Beispiel: chmod u+rw "%1" und chmod u+rwx für den Ordner) und starte das Spiel neu.</translation>
        </message>
        <message>
            <source>Move %1 away or delete it; the game then makes a new one.</source>
            <translation>Verschiebe oder lösche %1; das Spiel legt dann eine neue Datei an.</translation>
        </message>
        <message>
            <source>Try again later.</source>
            <translation>Versuche es später noch einmal.</translation>
        </message>
        <message>
            <source>“%1”</source>
            <extracomment>A key or section of the settings file, in the language's quotation marks.</extracomment>
            <translation>„%1“</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
            <translation>%1 und %2 weitere</translation>
        </message>
        <message>
            <source>Press OK to try again, or Cancel to give the entry up.</source>
            <translation>Drücke OK, um es noch einmal zu versuchen, oder Abbrechen, um den Eintrag aufzugeben.</translation>
        </message>
        <message>
            <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
            <translation>In der Einstellungsdatei %1 sind Werte beschädigt (sie enthalten Steuerzeichen, die das Spiel nie schreibt): %2. Das Spiel nimmt für sie die Grundeinstellungen und ersetzt sie, sobald es sie wieder speichert.</translation>
        </message>
        <message>
            <source>notes and duplicate lines</source>
            <translation>Anmerkungen und doppelte Zeilen</translation>
        </message>
        <message>
            <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
            <translation>Die Einstellungsdatei %1 wäre größer als 1 MiB geworden und könnte dann nicht mehr gelesen werden. Damit deine Einstellungen, Bestenlisten und Statistik erhalten bleiben, hat das Spiel Einträge weggelassen, die nicht von ihm stammen, die größten zuerst: %2.</translation>
        </message>
    </context>
    <context>
        <name>Toolbar</name>
        <message>
            <source>New game</source>
            <extracomment>The toolbar's buttons, as a screen reader names them.</extracomment>
            <translation>Neues Spiel</translation>
        </message>
        <message>
            <source>Give up</source>
            <translation>Aufgeben</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Highscores</source>
            <translation>Bestenliste</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>F2, Ctrl+N</source>
            <extracomment>The keys of the toolbar's buttons, as the language's keyboards label them (German: "Strg+N"). The letters stay as they are: they are the keys the game listens to.</extracomment>
            <translation>F2, Strg+N</translation>
        </message>
        <message>
            <source>Ctrl+G</source>
            <translation>Strg+G</translation>
        </message>
        <message>
            <source>P</source>
            <translation>P</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Strg+H</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation>Strg+O</translation>
        </message>
        <message>
            <source>Ctrl+I</source>
            <translation>Strg+I</translation>
        </message>
        <message>
            <source>F1</source>
            <translation>F1</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Strg+Q</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>A button's tooltip (%1) with the keys that press it (%2).</extracomment>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>Window</name>
        <message>
            <source>Score:</source>
            <extracomment>Before the score, above the board.</extracomment>
            <translation>Punkte:</translation>
        </message>
        <message>
            <source>I start a new game.</source>
            <extracomment>Tooltip of the new game button, said by the player.</extracomment>
            <translation>Ich fang ein neues Spiel an.</translation>
        </message>
        <message>
            <source>I give up.</source>
            <translation>Ich gebs auf.</translation>
        </message>
        <message>
            <source>You want to give up a game before you started it?</source>
            <translation>Du willst ein Spiel aufgeben, bevor Du begonnen hast?</translation>
        </message>
        <message>
            <source>I need a break.</source>
            <translation>Ich mach eine kurze Pause.</translation>
        </message>
        <message>
            <source>You want to make a break and didn't begun yet?</source>
            <extracomment>The game's own English, kept on purpose ("make a break", "didn't begun"): it means "You want to take a break before you have started?"</extracomment>
            <translation>Du willst eine Pause machen, bevor Du begonnen hast?</translation>
        </message>
        <message>
            <source>Who are the best?</source>
            <translation>Wer gehört denn zu den Besten?</translation>
        </message>
        <message>
            <source>I want to change something.</source>
            <translation>Ich möchte etwas anderes einstellen.</translation>
        </message>
        <message>
            <source>Who invented this game?</source>
            <translation>Wer hat das Spiel erfunden?</translation>
        </message>
        <message>
            <source>I take a glimpse on the rules.</source>
            <extracomment>The game's own English, kept on purpose ("a glimpse on"): "I look at the rules first."</extracomment>
            <translation>Ich sehe mir zuerst die Regeln an.</translation>
        </message>
        <message>
            <source>For now I have enough.</source>
            <translation>Im Augenblick habe ich genug.</translation>
        </message>
        <message>
            <source>Zelvano - basic</source>
            <extracomment>The window's title names the skill level. The title says "champion", the options page "champions": both are the same top level.</extracomment>
            <translation>Zelvano - Anfänger</translation>
        </message>
        <message>
            <source>Zelvano - advanced</source>
            <translation>Zelvano - Fortgeschrittene</translation>
        </message>
        <message>
            <source>Zelvano - master</source>
            <translation>Zelvano - Meister</translation>
        </message>
        <message>
            <source>Zelvano - champion</source>
            <translation>Zelvano - Champions</translation>
        </message>
    </context>
</TS>