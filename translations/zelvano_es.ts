<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>con ayuda</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Esta partida no entra en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Se ha mostrado una pista.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Se ha deshecho una jugada.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>Se ha visto la mejor partida de este reparto antes de jugar.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Esta partida ya no cuenta para las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Jugada deshecha: sin entrada en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Mejor partida vista antes: sin entrada en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Pista usada: sin entrada en las mejores puntuaciones.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Mejor partida: %1 puntos. ← → paso a paso, Espacio pausa, Esc salir</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Mejor partida: %1 puntos, ganada. Esc para salir</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Mejor partida: %1 puntos. Esc para salir</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Mejor partida %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 puntos</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>cartas restantes recogidas: %1 puntos</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (en pausa)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Buscando la mejor partida…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Deshacer la jugada	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Rehacer la jugada	Ctrl+Mayús+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Pista: la siguiente jugada	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Repetir este reparto	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Ver la mejor partida	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Estadísticas	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>%1 rojo</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>%1 verde</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>%1 azul</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>%1 violeta</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>f.; una carta se nombra por valor y color: «el 7 rojo», «una carta verde»</translatorcomment>
        <translation>carta</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>f.; «la baraja tiene 54 cartas»</translatorcomment>
        <translation>baraja</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>m., pl. comodines</translatorcomment>
        <translation>comodín</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>f.; las cuatro cartas del centro</translatorcomment>
        <translation>fila</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>f.; «la casilla 2 de la fila»; lector de pantalla: «casilla 2 de la fila»</translatorcomment>
        <translation>casilla</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>m., pl. montones; «el montón 3», «los cinco montones»</translatorcomment>
        <translation>montón</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>v.; colocar una carta en la fila; «carta colocada»</translatorcomment>
        <translation>colocar</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>v.; «el 7 rojo cubre el 3 azul»; no «tapar» (suena a carta boca abajo)</translatorcomment>
        <translation>cubrir</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>f.; una jugada = una carta colocada o una combinación anotada</translatorcomment>
        <translation>jugada</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>f., pl. combinaciones; lo que la fila tiene que cumplir</translatorcomment>
        <translation>combinación</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>v.; anotar una combinación = cobrar sus puntos; «anótala»</translatorcomment>
        <translation>anotar</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>la fila cumple la combinación y se puede anotar; aviso «Disponibles: …»; evitar «ofrecida»</translatorcomment>
        <translation>disponible</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>m.; puntos triples cuando todas las cartas de la fila son del mismo color; «disponible con bonus de color»</translatorcomment>
        <translation>bonus de color</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>m. pl.; «1 punto», «80 puntos»</translatorcomment>
        <translation>puntos</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>f.; en la etiqueta del tablero «Puntos:» (más corto); en el texto «tu puntuación»</translatorcomment>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>m.; quita un punto cada 300 ms</translatorcomment>
        <translation>reloj</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>m.; el reparto de las cartas, con su número; «partida» = una partida jugada</translatorcomment>
        <translation>reparto</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>botón y aviso</translatorcomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>botón; «abandonar la partida»</translatorcomment>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>botón y tecla; estado «en pausa»</translatorcomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>m.; etiqueta «Nivel:»; en pantalla no «nivel de dificultad» (largo)</translatorcomment>
        <translation>nivel</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>f. pl.; «la lista de mejores puntuaciones»; título «Zelvano - Puntuaciones» («Mejores puntuaciones» no cabe en el título)</translatorcomment>
        <translation>mejores puntuaciones</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>f.; «Pista: coloca el 7 rojo del montón 2 en la casilla 3»; tecla H</translatorcomment>
        <translation>pista</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>aviso «Jugada deshecha.»</translatorcomment>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>aviso «Jugada rehecha.»</translatorcomment>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>f.; la partida que el juego encontró para un reparto; «Ver la mejor partida (B)»</translatorcomment>
        <translation>mejor partida</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>«mejor resultado encontrado: 3450 puntos; tú: …»; sin «para este reparto», la línea de las estadísticas es estrecha</translatorcomment>
        <translation>mejor resultado encontrado</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>f. pl.; título «Zelvano - Estadísticas»</translatorcomment>
        <translation>estadísticas</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>con pista o jugada deshecha: fuera de la lista de mejores puntuaciones, cuenta aparte; «Jugada deshecha: sin entrada en las mejores puntuaciones.»</translatorcomment>
        <translation>partida con ayuda</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>guardada al cerrar y recuperada en pausa al volver a abrir; «Tu última partida ha vuelto, en pausa: pulsa P para seguir.»</translatorcomment>
        <translation>partida guardada</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>f. pl.; botón y página de opciones</translatorcomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>m.; «Fondo: verde»; colores: gris, marrón, verde, azul, rojo</translatorcomment>
        <translation>fondo</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>m.; «Sonido: activado»; en el texto «efectos de sonido»</translatorcomment>
        <translation>sonido</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>f.; «Música: desactivada»</translatorcomment>
        <translation>música</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>«7 rojo en la mano, del montón 2»</translatorcomment>
        <translation>en la mano</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>f. roja; «el 7 rojo», «cartas rojas»</translatorcomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>invariable en género</translatorcomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>invariable en género</translatorcomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>invariable; no «morado»</translatorcomment>
        <translation>violeta</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Ayuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Ayuda&lt;/h2&gt;&lt;p&gt;No se ha encontrado el archivo de ayuda:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Debe estar en la carpeta de datos del juego.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Puntuaciones</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>borrar la lista</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Tu última partida ha vuelto, en pausa: pulsa P para seguir.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Tu última partida ha vuelto, en pausa: pulsa P para seguir. Otra partida guardada volverá en el próximo inicio.</numerusform>
            <numerusform>Tu última partida ha vuelto, en pausa: pulsa P para seguir. Otras %n partidas guardadas volverán en los próximos inicios.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>La partida guardada al cerrar la última vez estaba dañada y se ha descartado.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>El reparto n.º %1 no se pudo guardar al cerrar el juego la última vez y se ha perdido.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>¡Coloca la siguiente carta
sobre el comodín!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>¡Enhorabuena,
lo has conseguido!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Lo siento,
pero no ha bastado.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>¿Seguro que quieres
salir del juego?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>¿Seguro que quieres
abandonar la partida?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>¿Seguro que quieres
borrar las estadísticas?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>coloca el %1 del montón %2 en la casilla %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>anota «%1»</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Pista: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambiar el idioma</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Hablo español.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Activar o desactivar el sonido</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Sonido activado.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Sonido desactivado.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Música desactivada.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Cambiar el fondo</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Cambiar el nivel</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Un rompecabezas de cartas</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Creado por el equipo de Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Reparto n.º %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Repetir este reparto</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Las mismas cartas, una partida nueva</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Pista: la siguiente jugada (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Muestra una buena jugada. Una partida jugada con pista no entra en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Idioma: español</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Más idiomas…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Fondo: gris</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Fondo: marrón</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Fondo: verde</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Fondo: azul</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Fondo: rojo</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>principiante</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>avanzado</translation>
    </message>
    <message>
        <source>master</source>
        <translation>maestro</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>campeón</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Activar o desactivar la música.
Tu propia música (*.mid) va en %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Música: ninguna</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Música: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sonido: activado</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sonido: desactivado</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Música: desactivada</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Nivel: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>mejor resultado encontrado: %1; tú: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>mejor resultado encontrado: %1 puntos; tú: %2 puntos, %3 con el reloj</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Ver la mejor partida (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Muestra en la mesa la mejor partida encontrada para este reparto, jugada a jugada</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>todo rojo</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>todo verde</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>todo azul</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>todo violeta</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>pareja</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>trío</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>doble pareja</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>suma mayor que 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>solo impares</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>suma menor que 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>múltiplos de 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>escalera (p. ej. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>múltiplos de 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>valores y colores distintos</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>solo unos (1 u 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>múltiplos de 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>póker de cuatros</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Deal %1</source>
        <extracomment>What a screen reader hears, beyond what the windows show. %1 .. %4 are filled in: cards (&quot;red 7&quot;), places, pattern names, points, as each text&apos;s comment in the code says.</extracomment>
        <translation>Reparto número %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nueva partida, reparto número %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 en la casilla %2, cubre el %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 en la mano, del montón %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 en la mano, del montón %2. Casilla %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Disponibles: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 puntos</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 con bonus de color, %2 puntos</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, ahora con bonus de color, %2 puntos</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Ya no hay combinaciones disponibles</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>De vuelta a la partida terminada</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>De vuelta a la partida nueva</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Puesto %1, %2 puntos. Tu nombre</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 está en las mejores puntuaciones: puesto %2, %3 puntos</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Sí: Intro o %2. No: Escape o %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 Aceptar: Intro.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 Aceptar: Intro. Ver la mejor partida: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, título de nivel %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 en la mano</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>del montón %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Jugada deshecha. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Jugada rehecha. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>casilla %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>disponible, %1 puntos</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>disponible con bonus de color, %1 puntos</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>anotada</translation>
    </message>
    <message>
        <source>open</source>
        <translation>sin anotar</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 de vuelta al montón %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Anotada: %1, %2 puntos. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Partida ganada. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Partida perdida. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Partida reanudada</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>¡Coloca la siguiente carta sobre el comodín!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>¡Enhorabuena, lo has conseguido!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Lo siento, pero no ha bastado.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>¿Seguro que quieres salir del juego?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>¿Seguro que quieres abandonar la partida?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>¿Seguro que quieres borrar las estadísticas?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>montón %1, %n carta</numerusform>
            <numerusform>montón %1, %n cartas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Estadísticas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Última partida: reparto n.º %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Aún no se ha contado ninguna partida</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Poner todas las cifras a cero</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Partidas en las que se mostró una pista, se deshizo una jugada o se vio antes la mejor partida</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% de victorias</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Puntuación media</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Última puntuación</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Con ayuda</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Tu configuración y tus mejores puntuaciones no se guardarán.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>No se han podido leer la configuración ni las mejores puntuaciones guardadas. El juego empieza con los valores predeterminados y no sobrescribirá el archivo en esta sesión.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Tu entrada en las mejores puntuaciones no se ha guardado.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Tus estadísticas de juego no se han guardado.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>El mejor resultado encontrado para tu última partida no se ha guardado.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Tu configuración (nivel, fondo, idioma, sonido, música, posición de la ventana) no se ha guardado.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>No tienes permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>El archivo de configuración %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>El disco que contiene %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>No tienes permiso para leer el archivo de configuración %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>El archivo de configuración %1 ocupa más de 1 MiB, demasiado para ser el del juego.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Al guardarlo, el archivo de configuración %1 ocuparía más de 1 MiB y ya no se podría leer.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1, o una carpeta en el camino hasta él, no es lo que debería ser (una carpeta donde debería haber un archivo, o al revés).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>El sistema ha informado de un error al escribir %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libera espacio en el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Date permiso de escritura en la carpeta (por ejemplo: chmod u+rwx &quot;%1&quot;) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>El juego lo deja como está. Para que el juego pueda guardar, dale permiso de escritura (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Haz que se pueda escribir en el disco o guarda la configuración en otro sitio (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Date permiso de lectura (por ejemplo: chmod u+rw &quot;%1&quot;, y chmod u+rwx en su carpeta) y vuelve a abrir el juego.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Mueve %1 a otro sitio o bórralo; el juego creará uno nuevo.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Pulsa Aceptar para volver a intentarlo o Cancelar para renunciar a la entrada.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Algunos valores del archivo de configuración %1 están dañados (contienen caracteres de control que el juego nunca escribe): %2. El juego usa para ellos los valores predeterminados y los sustituirá la próxima vez que los guarde.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>comentarios y líneas repetidas</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>El archivo de configuración %1 habría superado 1 MiB y ya no se habría podido leer. Para conservar tu configuración, tus mejores puntuaciones y tus estadísticas, el juego ha omitido entradas que no son suyas, empezando por las más grandes: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Empiezo una partida nueva.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Me rindo.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>¿Quieres abandonar una partida antes de empezarla?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Necesito un descanso.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>¿Quieres hacer una pausa sin haber empezado?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>¿Quiénes son los mejores?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Quiero cambiar algo.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>¿Quién inventó este juego?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Primero echo un vistazo a las reglas.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Por ahora ya tengo bastante.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - principiante</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - avanzado</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - maestro</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - campeón</translation>
    </message>
</context>
</TS>
