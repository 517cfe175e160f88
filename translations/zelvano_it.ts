<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>con aiuti</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Questa partita non entra in classifica.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>È stato mostrato un suggerimento.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>È stata annullata una mossa.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>La partita migliore di questa smazzata è stata vista prima di giocare.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Questa partita non conta più per la classifica.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Mossa annullata: niente classifica per questa partita.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Partita migliore vista prima: niente classifica per questa partita.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Suggerimento usato: niente classifica per questa partita.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Partita migliore: %1 punti. ← → mossa per mossa, Spazio pausa, Esc per uscire</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Partita migliore: %1 punti, vinta. Esc per uscire</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Partita migliore: %1 punti. Esc per uscire</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Partita migliore %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 punti</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>carte rimaste raccolte: %1 punti</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (in pausa)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Ricerca della partita migliore…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Annulla la mossa	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Ripristina la mossa	Ctrl+Maiusc+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Chiedi un suggerimento	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Rigioca questa smazzata	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Mostra la partita migliore	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Statistiche	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>%1 rosso</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>%1 verde</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>%1 blu</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>%1 viola</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>jolly</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>f.; una carta si chiama valore e colore: «il 7 rosso», «una carta verde»</translatorcomment>
        <translation>carta</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>m.; «il mazzo ha 54 carte»</translatorcomment>
        <translation>mazzo</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>m., invariabile: «un jolly», «due jolly»</translatorcomment>
        <translation>jolly</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>f.; le quattro carte al centro</translatorcomment>
        <translation>fila</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>m.; «il posto 2 della fila»; lettore di schermo: «posto 2 della fila»</translatorcomment>
        <translation>posto</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>f.; «la pila 3», «le cinque pile»</translatorcomment>
        <translation>pila</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>v.; posare una carta sulla fila; «carta posata»</translatorcomment>
        <translation>posare</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>v.; «il 7 rosso copre il 3 blu»; le carte di sotto: «carte sottostanti» (non «coperte», che vuol dire a faccia in giù)</translatorcomment>
        <translation>coprire</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>f.; una mossa = una carta posata o una combinazione incassata</translatorcomment>
        <translation>mossa</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>f.; ciò che la fila deve soddisfare</translatorcomment>
        <translation>combinazione</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>v.; incassare una combinazione = prenderne i punti</translatorcomment>
        <translation>incassare</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>la fila soddisfa la combinazione, che si può incassare; annuncio «Disponibili: …»; non «offerta»</translatorcomment>
        <translation>disponibile</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>m.; punti tripli quando tutte le carte della fila hanno lo stesso colore; «disponibile con bonus colore»</translatorcomment>
        <translation>bonus colore</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>m. pl.; «1 punto», «80 punti»</translatorcomment>
        <translation>punti</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>m.; etichetta sul tavolo «Punti:» (più corta); nel testo «il tuo punteggio»</translatorcomment>
        <translation>punteggio</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>m.; toglie un punto ogni 300 ms</translatorcomment>
        <translation>orologio</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>f.; la distribuzione delle carte, col suo numero; «partita» = una partita giocata</translatorcomment>
        <translation>smazzata</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>pulsante e annuncio</translatorcomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>pulsante; «abbandonare la partita»</translatorcomment>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>pulsante e tasto; stato «in pausa»</translatorcomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>m.; etichetta «Livello:»; sullo schermo non «livello di difficoltà» (lungo)</translatorcomment>
        <translation>livello</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>f.; titolo «Zelvano - Classifica»; «entrare in classifica»</translatorcomment>
        <translation>classifica</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>m.; «Suggerimento: 7 rosso dalla pila 2 sul posto 3» (senza articolo, che cambia: «il 7», «l’8», «l’11»); voce di menu «Chiedi un suggerimento»; tasto H</translatorcomment>
        <translation>suggerimento</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>annuncio «Mossa annullata.»</translatorcomment>
        <translation>annullare</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>annuncio «Mossa ripristinata.»</translatorcomment>
        <translation>ripristinare</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>f.; la partita che il gioco ha trovato per una smazzata; «Mostra la partita migliore (B)»</translatorcomment>
        <translation>partita migliore</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>«miglior risultato trovato: 3450 punti; tu: …»; senza «per questa smazzata», la riga delle statistiche è stretta</translatorcomment>
        <translation>miglior risultato trovato</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>f. pl.; titolo «Zelvano - Statistiche»</translatorcomment>
        <translation>statistiche</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>con suggerimento o mossa annullata: fuori classifica, conta a parte; «Mossa annullata: niente classifica per questa partita.»</translatorcomment>
        <translation>partita con aiuti</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>salvata alla chiusura e ripresa in pausa all’avvio successivo; «La tua ultima partita è tornata, in pausa: premi P per continuare.»</translatorcomment>
        <translation>partita salvata</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>f. pl.; pulsante e pagina delle opzioni</translatorcomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>m.; «Sfondo: verde»; colori: grigio, marrone, verde, blu, rosso</translatorcomment>
        <translation>sfondo</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>m. pl.; «Suoni: attivi»; nel testo «effetti sonori»</translatorcomment>
        <translation>suoni</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>f.; «Musica: disattivata»</translatorcomment>
        <translation>musica</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>«7 rosso in mano, dalla pila 2»</translatorcomment>
        <translation>in mano</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>f. rossa; «il 7 rosso», «carte rosse»</translatorcomment>
        <translation>rosso</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>invariabile nel genere</translatorcomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>invariabile</translatorcomment>
        <translation>blu</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>invariabile</translatorcomment>
        <translation>viola</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Aiuto</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Aiuto&lt;/h2&gt;&lt;p&gt;Il file dell’aiuto non è stato trovato:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Deve stare nella cartella dei dati del gioco.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Classifica</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>cancella tutte le voci</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Inserisci in classifica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>La tua ultima partita è tornata, in pausa: premi P per continuare.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>La tua ultima partita è tornata, in pausa: premi P per continuare. Un’altra partita salvata tornerà al prossimo avvio.</numerusform>
            <numerusform>La tua ultima partita è tornata, in pausa: premi P per continuare. Altre %n partite salvate torneranno ai prossimi avvii.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>La partita salvata all’ultima chiusura era danneggiata ed è stata scartata.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>Non è stato possibile salvare la smazzata n. %1 all’ultima chiusura del gioco: è andata persa.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Devi posare la prossima
carta sul jolly!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Evviva,
ce l’hai fatta!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Mi dispiace,
ma non è bastato.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Vuoi davvero
uscire dal gioco?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Vuoi davvero
abbandonare la partita?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Vuoi davvero
azzerare le statistiche?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>%1 dalla pila %2 sul posto %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>incassa «%1»</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Suggerimento: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Torna al gioco</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Parlo italiano.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Attiva o disattiva i suoni</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Suoni attivi.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Suoni disattivati.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Musica disattivata.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Cambia sfondo</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Cambia livello</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Un rompicapo di carte</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Creato dagli sviluppatori di Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Smazzata n. %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Rigioca questa smazzata</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Le stesse carte, una nuova partita</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Chiedi un suggerimento (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Mostra una buona mossa da fare. Una partita giocata con un suggerimento non entra in classifica.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Lingua: italiano</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Altre lingue…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Sfondo: grigio</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Sfondo: marrone</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Sfondo: verde</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Sfondo: blu</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Sfondo: rosso</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>principiante</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>avanzato</translation>
    </message>
    <message>
        <source>master</source>
        <translation>maestro</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>campione</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Attiva o disattiva la musica.
La tua musica (*.mid) va in %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Musica: nessuna</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Musica: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Suoni: attivi</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Suoni: disattivati</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Musica: disattivata</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Livello: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>miglior risultato trovato: %1; tu: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>miglior risultato trovato: %1 punti; tu: %2 punti, %3 al netto dell’orologio</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Mostra la partita migliore (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Mostra sul tavolo la partita migliore trovata per questa smazzata, mossa per mossa</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>tutto rosso</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>tutto verde</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>tutto blu</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>tutto viola</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>coppia</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>tris</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>doppia coppia</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>poker</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>somma maggiore di 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>solo dispari</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>somma minore di 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>multipli di 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>scala (es. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>multipli di 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>valori e colori tutti diversi</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>solo cifre 1 (1 o 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>multipli di 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>poker di 4</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>S</translation>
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
        <translation>Smazzata numero %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nuova partita, smazzata numero %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 sul posto %2, copre %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 in mano, dalla pila %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 in mano, dalla pila %2. Posto %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Disponibili: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punti</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 con bonus colore, %2 punti</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, ora con bonus colore, %2 punti</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Non resta nessuna combinazione disponibile</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Ritorno alla partita finita</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Ritorno alla nuova partita</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Posizione %1, %2 punti. Il tuo nome</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 è in classifica: posizione %2, %3 punti</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Sì: Invio o %2. No: Esc o %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Invio.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Invio. Mostra la partita migliore: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, titolo di livello %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Collegamento: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 in mano</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>dalla pila %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Mossa annullata. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Mossa ripristinata. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>posto %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>disponibile, %1 punti</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>disponibile con bonus colore, %1 punti</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>incassata</translation>
    </message>
    <message>
        <source>open</source>
        <translation>non ancora incassata</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 torna sulla pila %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Incassata: %1, %2 punti. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Partita vinta. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Partita persa. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Partita ripresa</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Devi posare la prossima carta sul jolly!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Evviva, ce l’hai fatta!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Mi dispiace, ma non è bastato.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Vuoi davvero uscire dal gioco?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Vuoi davvero abbandonare la partita?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Vuoi davvero azzerare le statistiche?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>pila %1, %n carta</numerusform>
            <numerusform>pila %1, %n carte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Statistiche</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Ultima partita: smazzata n. %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Ancora nessuna partita contata</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Riporta tutti i numeri a zero</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Partite in cui è stato mostrato un suggerimento, è stata annullata una mossa o è stata vista prima la partita migliore</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% di vittorie</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Miglior punteggio</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Punteggio medio</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Ultimo punteggio</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Serie attuale</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Serie più lunga</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Con aiuti</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Le tue impostazioni e la classifica non verranno salvate.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Non è stato possibile leggere le impostazioni e la classifica salvate. Il gioco parte con le impostazioni predefinite e in questa sessione non sovrascriverà il file.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>La tua voce in classifica non è stata salvata.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Le statistiche di gioco non sono state salvate.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Il miglior risultato trovato per la tua ultima partita non è stato salvato.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Le tue impostazioni (livello, sfondo, lingua, suoni, musica, posizione della finestra) non sono state salvate.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Non hai il permesso di scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Il file delle impostazioni %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Il disco che contiene %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Non hai il permesso di leggere il file delle impostazioni %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Il file delle impostazioni %1 supera 1 MiB: troppo grande per essere quello del gioco.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Una volta salvato, il file delle impostazioni %1 supererebbe 1 MiB e non si potrebbe più leggere.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1, o una cartella lungo il percorso, non è ciò che dovrebbe essere (una cartella dove dovrebbe esserci un file, o viceversa).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Il sistema ha segnalato un errore durante la scrittura di %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libera un po’ di spazio sul disco e riprova.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Datti il permesso di scrittura sulla cartella (per esempio: chmod u+rwx &quot;%1&quot;) e riprova.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Il gioco lo lascia com’è. Perché il gioco possa salvare, rendilo scrivibile (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Rendi il disco scrivibile, oppure tieni le impostazioni altrove (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Datti il permesso di leggerlo (per esempio: chmod u+rw &quot;%1&quot;, e chmod u+rwx sulla sua cartella), poi riavvia il gioco.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Sposta o elimina %1; il gioco ne creerà uno nuovo.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Premi OK per riprovare o Annulla per rinunciare alla voce.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Alcuni valori del file delle impostazioni %1 sono danneggiati (contengono caratteri di controllo che il gioco non scrive mai): %2. Il gioco usa per loro i valori predefiniti e li sostituirà al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>commenti e righe doppie</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Il file delle impostazioni %1 avrebbe superato 1 MiB e non si sarebbe più potuto leggere. Per conservare le tue impostazioni, la classifica e le statistiche, il gioco ha tralasciato le voci che non sono sue, a partire dalle più grandi: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Punti:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Comincio una nuova partita.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Mi arrendo.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Vuoi abbandonare una partita prima di averla cominciata?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Mi prendo una pausa.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Vuoi fare una pausa prima di aver cominciato?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Chi sono i migliori?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Voglio cambiare qualcosa.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Chi ha inventato questo gioco?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Prima do un’occhiata alle regole.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Per ora ne ho abbastanza.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - principiante</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - avanzato</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - maestro</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - campione</translation>
    </message>
</context>
</TS>
