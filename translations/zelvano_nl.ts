<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>met hulp</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Dit spel komt niet in de topscores.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Er is een tip getoond.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Er is een zet teruggenomen.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>De beste partij van dit spel is vooraf bekeken.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Dit spel telt niet meer mee voor de topscores.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Zet teruggenomen: dit spel komt niet in de topscores.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Beste partij vooraf bekeken: niet in de topscores.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Met tip gespeeld: dit spel komt niet in de topscores.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Beste partij: %1 punten. ← → stappen, spatiebalk pauzeert, Esc stopt</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Beste partij: %1 punten, gewonnen. Esc stopt</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Beste partij: %1 punten. Esc stopt</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Beste partij %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 punten</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>overgebleven kaarten: %1 punten</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (gepauzeerd)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>De beste partij wordt gezocht …</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Zet terugnemen	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Zet opnieuw spelen	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Tip: de volgende zet	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Dit spel opnieuw	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Toon de beste partij	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Statistieken	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>rode %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>groene %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>blauwe %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>paarse %1</translation>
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
        <translatorcomment>de kaart, kaarten; een kaart heet kleur plus waarde: ‘rode 7’, ‘een groene kaart’</translatorcomment>
        <translation>kaart</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>het; ‘het kaartspel telt 54 kaarten’</translatorcomment>
        <translation>kaartspel</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>de joker, jokers</translatorcomment>
        <translation>joker</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>de rij; de vier kaarten in het midden</translatorcomment>
        <translation>rij</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>de plek; ‘plek 2 van de rij’; schermlezer: ‘plek 2 van de rij’</translatorcomment>
        <translation>plek</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>de stapel; ‘stapel 3’, ‘de vijf stapels’</translatorcomment>
        <translation>stapel</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>ww.; een kaart op de rij leggen</translatorcomment>
        <translation>leggen</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>ww.; ‘de rode 7 bedekt de blauwe 3’</translatorcomment>
        <translation>bedekken</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>de zet; een zet = een gelegde kaart of een gescoorde combinatie</translatorcomment>
        <translation>zet</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>de combinatie, combinaties; wat de rij moet vormen; niet ‘patroon’</translatorcomment>
        <translation>combinatie</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>ww.; een combinatie scoren = de punten ervan nemen</translatorcomment>
        <translation>scoren</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>de rij vormt de combinatie, die gescoord kan worden; melding ‘Beschikbaar: …’; niet ‘aangeboden’</translatorcomment>
        <translation>beschikbaar</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>de; drie keer de punten als alle kaarten in de rij dezelfde kleur hebben; ‘beschikbaar met kleurbonus’</translatorcomment>
        <translation>kleurbonus</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>‘1 punt’, ‘80 punten’</translatorcomment>
        <translation>punten</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>de; label ‘Score:’; het totaal, klok inbegrepen</translatorcomment>
        <translation>score</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>de; kost een punt per 300 ms</translatorcomment>
        <translation>klok</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>het; de verdeling van de kaarten, met een nummer (zoals ‘spel’ bij bridge); ‘spel’ is ook een gespeeld spel, zoals in het Duits</translatorcomment>
        <translation>spel</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>knop en melding</translatorcomment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>knop; ‘het spel opgeven’</translatorcomment>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>knop; toets Pause; ‘gepauzeerd’</translatorcomment>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>het; label ‘Niveau:’; op het scherm niet ‘moeilijkheidsgraad’ (te lang)</translatorcomment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>mv.; ‘de lijst met topscores’; titel ‘Zelvano - Topscores’</translatorcomment>
        <translation>topscores</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>de tip; ‘Tip: leg de rode 7 van stapel 2 op plek 3’; toets H</translatorcomment>
        <translation>tip</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>melding ‘Zet teruggenomen.’</translatorcomment>
        <translation>terugnemen</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>melding ‘Zet opnieuw gespeeld.’</translatorcomment>
        <translation>opnieuw spelen</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>de; de partij die het spel voor een spel(nummer) gevonden heeft; ‘Toon de beste partij (B)’</translatorcomment>
        <translation>beste partij</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>‘beste gevonden score voor dit spel: 3450 punten; jij: …’</translatorcomment>
        <translation>beste gevonden score</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>mv.; titel ‘Zelvano - Statistieken’</translatorcomment>
        <translation>statistieken</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>met tip of teruggenomen zet: niet in de topscores, telt apart; ‘Zet teruggenomen: dit spel komt niet in de topscores.’</translatorcomment>
        <translation>spel met hulp</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>bewaard bij het afsluiten en gepauzeerd terug bij de volgende start; ‘Je laatste spel is terug, gepauzeerd: druk op P om verder te spelen.’</translatorcomment>
        <translation>bewaard spel</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>mv.; knop en pagina met opties</translatorcomment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>de; ‘Achtergrond: groen’; kleuren: grijs, bruin, groen, blauw, rood</translatorcomment>
        <translation>achtergrond</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>het; ‘Geluid: aan’; in lopende tekst ‘geluidseffecten’</translatorcomment>
        <translation>geluid</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>de; ‘Muziek: uit’</translatorcomment>
        <translation>muziek</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>‘rode 7 in de hand, van stapel 2’</translatorcomment>
        <translation>in de hand</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>bijv. naamw. ‘rode’: ‘de rode 7’, ‘rode kaarten’</translatorcomment>
        <translation>rood</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>‘groene’</translatorcomment>
        <translation>groen</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>‘blauwe’</translatorcomment>
        <translation>blauw</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>‘paarse’; niet ‘violet’</translatorcomment>
        <translation>paars</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Help</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;Het helpbestand is niet gevonden:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Het hoort in de gegevensmap van het spel.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Topscores</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>alle scores wissen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Je laatste spel is terug, gepauzeerd: druk op P om verder te spelen.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Je laatste spel is terug, gepauzeerd: druk op P om verder te spelen. Nog één bewaard spel komt bij de volgende start terug.</numerusform>
            <numerusform>Je laatste spel is terug, gepauzeerd: druk op P om verder te spelen. Nog %n bewaarde spellen komen bij de volgende starts terug.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>Het spel dat bij het afsluiten bewaard is, was beschadigd en is verwijderd.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Spel nr. %1 kon bij het laatste afsluiten niet bewaard worden en is verloren gegaan.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Je moet de volgende kaart
op de joker leggen!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Hoera,
het is je gelukt!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Helaas,
dat was niet genoeg.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Wil je het spel
echt afsluiten?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Wil je dit spel
echt opgeven?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Wil je de statistieken
echt wissen?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>leg de %1 van stapel %2 op plek %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>scoor ‘%1’</translation>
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
        <translation>Terug naar het spel</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Taal wijzigen</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Ik spreek Nederlands.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Geluid aan of uit</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Geluid staat aan.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Geluid staat uit.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Muziek staat uit.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Niveau wijzigen</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Een kaartpuzzel met combinaties</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Gemaakt door de Zelvano-ontwikkelaars</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Spel nr. %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Dit spel opnieuw</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Dezelfde kaarten, een nieuw spel</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Tip: de volgende zet (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Toont een goede volgende zet. Een spel met een tip komt niet in de topscores.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Taal: Nederlands</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Meer talen …</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Achtergrond: grijs</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Achtergrond: bruin</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Achtergrond: groen</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Achtergrond: blauw</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Achtergrond: rood</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>beginner</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>gevorderd</translation>
    </message>
    <message>
        <source>master</source>
        <translation>meester</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>kampioen</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Muziek aan of uit.
Je eigen muziek (*.mid) hoort in %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Muziek: geen</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Muziek: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Geluid: aan</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Geluid: uit</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Muziek: uit</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Niveau: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>Beste gevonden score voor dit spel: %1; jij: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>Beste gevonden score voor dit spel: %1 punten; jij: %2 punten, %3 na de klok</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Toon de beste partij (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Toont de beste partij voor dit spel zet voor zet op het speelveld</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>alleen rood</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>alleen groen</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>alleen blauw</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>alleen paars</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>paar</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>drie gelijke</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>twee paar</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>som groter dan 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>alleen oneven</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>som kleiner dan 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>veelvouden van 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>straat (bijv. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>veelvouden van 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>alle waarden en kleuren verschillend</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>alleen enen (1 of 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>veelvouden van 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>vier vieren</translation>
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
        <translation>Nee</translation>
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
        <translation>Spel nummer %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nieuw spel, nummer %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 op plek %2, bedekt %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 in de hand, van stapel %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 in de hand, van stapel %2. Plek %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Beschikbaar: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punten</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 met kleurbonus, %2 punten</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, nu met kleurbonus, %2 punten</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Niets meer beschikbaar</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Terug naar het afgelopen spel</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Terug naar het nieuwe spel</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Plaats %1, %2 punten. Je naam</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 staat in de topscores: plaats %2, %3 punten</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Ja: Enter of %2. Nee: Escape of %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Toon de beste partij: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, kop niveau %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 in de hand</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>van stapel %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Zet teruggenomen. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Zet opnieuw gespeeld. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>plek %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>beschikbaar, %1 punten</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>beschikbaar met kleurbonus, %1 punten</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>gescoord</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 terug op stapel %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Gescoord: %1, %2 punten. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Gewonnen. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Verloren. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Spel gaat verder</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Je moet de volgende kaart op de joker leggen!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Hoera, het is je gelukt!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Helaas, dat was niet genoeg.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Wil je het spel echt afsluiten?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Wil je dit spel echt opgeven?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Wil je de statistieken echt wissen?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>stapel %1, %n kaart</numerusform>
            <numerusform>stapel %1, %n kaarten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Statistieken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Laatste spel: nr. %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Nog geen spel geteld</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Alle cijfers op nul zetten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Spellen waarin een tip getoond is, een zet teruggenomen is of vooraf de beste partij bekeken is</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespeeld</translation>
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
        <translation>Winstpercentage</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Beste score</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Laatste score</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Huidige reeks</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Langste reeks</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Speeltijd</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Met hulp</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Je instellingen en topscores worden niet bewaard.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>De bewaarde instellingen en topscores konden niet gelezen worden. Het spel start met de standaardinstellingen en overschrijft het bestand in deze sessie niet.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Je score in de topscores is niet bewaard.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Je spelstatistieken zijn niet bewaard.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Het beste resultaat dat voor je laatste spel gevonden is, is niet bewaard.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Je instellingen (niveau, achtergrond, taal, geluid, muziek, vensterpositie) zijn niet bewaard.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Je hebt geen toestemming om in de map %1 te schrijven.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Het instellingenbestand %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>De schijf met %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Je hebt geen toestemming om het instellingenbestand %1 te lezen.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Het instellingenbestand %1 is groter dan 1 MiB, veel te groot om van het spel zelf te zijn.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Na het opslaan zou het instellingenbestand %1 groter zijn dan 1 MiB en niet meer gelezen kunnen worden.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1, of een map op weg daarheen, is niet wat het zou moeten zijn (een map waar een bestand hoort, of andersom).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Het systeem meldde een fout bij het schrijven van %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Maak wat ruimte vrij op de schijf en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Geef jezelf schrijfrechten op de map (bijvoorbeeld: chmod u+rwx &quot;%1&quot;) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Het spel laat het bestand zoals het is. Wil je dat het spel kan opslaan, maak het dan schrijfbaar (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Maak de schijf schrijfbaar of bewaar de instellingen ergens anders (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Geef jezelf leesrechten (bijvoorbeeld: chmod u+rw &quot;%1&quot;, en chmod u+rwx op de map) en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Verplaats of verwijder %1; het spel maakt dan een nieuw bestand.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Druk op OK om het opnieuw te proberen, of op Annuleren om je score niet op te nemen.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Sommige waarden in het instellingenbestand %1 zijn beschadigd (ze bevatten stuurtekens die het spel nooit schrijft): %2. Het spel gebruikt daarvoor de standaardwaarden en vervangt ze zodra het ze weer opslaat.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>opmerkingen en dubbele regels</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Het instellingenbestand %1 zou groter dan 1 MiB zijn geworden en dan niet meer te lezen zijn geweest. Om je instellingen, topscores en statistieken te bewaren, heeft het spel items weggelaten die niet van het spel zelf zijn, de grootste eerst: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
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
        <translation>Score:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Ik begin een nieuw spel.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Ik geef het op.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Je wilt een spel opgeven voordat je begonnen bent?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Ik neem even pauze.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Je wilt pauze nemen voordat je begonnen bent?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Wie zijn de besten?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Ik wil iets anders instellen.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Wie heeft dit spel bedacht?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Ik kijk eerst even naar de regels.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Voor nu is het genoeg.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - beginner</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - gevorderd</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - meester</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - kampioen</translation>
    </message>
</context>
</TS>
