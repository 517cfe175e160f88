<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>com ajuda</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Esta partida não entra nos recordes.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Uma dica foi mostrada.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Uma jogada foi desfeita.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>A melhor partida desta distribuição foi vista antes de jogar.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Esta partida não conta mais para os recordes.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Jogada desfeita: fora dos recordes.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Melhor partida vista antes: fora dos recordes.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Dica usada: fora dos recordes.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Melhor partida: %1 pontos. ← → passo a passo, Espaço pausa, Esc sai</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Melhor partida: %1 pontos, vencida. Esc para sair</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Melhor partida: %1 pontos. Esc para sair</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Melhor partida %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1: %2 pontos</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>cartas restantes recolhidas: %1 pontos</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (em pausa)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Procurando a melhor partida…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Desfazer a jogada	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Refazer a jogada	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Dica: a próxima jogada	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Repetir esta distribuição	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Ver a melhor partida	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Estatísticas	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>%1 vermelho</translation>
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
        <translation>%1 roxo</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>curinga</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>f.; uma carta se nomeia por valor e cor: “o 7 vermelho”, “uma carta verde”</translatorcomment>
        <translation>carta</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>m.; “o baralho tem 54 cartas”</translatorcomment>
        <translation>baralho</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>m., pl. curingas; forma brasileira (não “coringa” nem “joker”)</translatorcomment>
        <translation>curinga</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>f.; as quatro cartas do meio</translatorcomment>
        <translation>fileira</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>f.; “posição 2 da fileira”; leitor de tela: “posição 2 da fileira”</translatorcomment>
        <translation>posição</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>f.; “pilha 3”, “as cinco pilhas”</translatorcomment>
        <translation>pilha</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>v.; colocar uma carta na fileira; “carta colocada”</translatorcomment>
        <translation>colocar</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>v.; “o 7 vermelho cobre o 3 azul”</translatorcomment>
        <translation>cobrir</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>f.; uma jogada = uma carta colocada ou uma combinação marcada</translatorcomment>
        <translation>jogada</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>f., pl. combinações; o que a fileira tem de formar; não “padrão”</translatorcomment>
        <translation>combinação</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>v.; marcar uma combinação = ganhar os pontos dela; “marcá-la”</translatorcomment>
        <translation>marcar</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>a fileira forma a combinação e ela pode ser marcada; aviso “Disponíveis: …”; não “oferecida”</translatorcomment>
        <translation>disponível</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>m.; pontos triplos quando todas as cartas da fileira são da mesma cor; “disponível com bônus de cor”</translatorcomment>
        <translation>bônus de cor</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>m. pl.; “1 ponto”, “80 pontos”</translatorcomment>
        <translation>pontos</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>f.; rótulo na mesa “Pontos:” (mais curto); no texto “sua pontuação”</translatorcomment>
        <translation>pontuação</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>m.; tira um ponto a cada 300 ms</translatorcomment>
        <translation>relógio</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>f.; a distribuição das cartas, com seu número; “partida” = uma partida jogada</translatorcomment>
        <translation>distribuição</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>botão e aviso; “partida” em toda parte, “jogo” é o Zelvano</translatorcomment>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>botão; “desistir da partida”</translatorcomment>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>botão; tecla Pause; “em pausa”</translatorcomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>m.; rótulo “Nível:”; na tela não “nível de dificuldade” (longo)</translatorcomment>
        <translation>nível</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>m. pl.; “a lista de recordes”; título “Zelvano - Recordes”</translatorcomment>
        <translation>recordes</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>f.; “Dica: coloque o 7 vermelho da pilha 2 na posição 3”; tecla H</translatorcomment>
        <translation>dica</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>aviso “Jogada desfeita.”</translatorcomment>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>aviso “Jogada refeita.”</translatorcomment>
        <translation>refazer</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>f.; a partida que o jogo encontrou para uma distribuição; “Ver a melhor partida (B)”</translatorcomment>
        <translation>melhor partida</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>“melhor resultado encontrado: 3450 pontos; você: …”; sem “para esta distribuição”, a linha das estatísticas é estreita</translatorcomment>
        <translation>melhor resultado encontrado</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>f. pl.; título “Zelvano - Estatísticas”</translatorcomment>
        <translation>estatísticas</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>com dica ou jogada desfeita: fora dos recordes, conta à parte; “Jogada desfeita: fora dos recordes.” (a nota do fim da partida é curta)</translatorcomment>
        <translation>partida com ajuda</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>salva ao fechar e retomada em pausa na próxima abertura; “Sua última partida voltou, em pausa: aperte P para continuar.”</translatorcomment>
        <translation>partida salva</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>f. pl.; botão e página de opções</translatorcomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>m.; “Fundo: verde”; cores: cinza, marrom, verde, azul, vermelho</translatorcomment>
        <translation>fundo</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>m. pl.; “Sons: ligados”; no texto “efeitos sonoros”</translatorcomment>
        <translation>sons</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>f.; “Música: desligada”</translatorcomment>
        <translation>música</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>“7 vermelho na mão, da pilha 2”</translatorcomment>
        <translation>na mão</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>f. vermelha; “o 7 vermelho”, “cartas vermelhas”</translatorcomment>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>invariável no gênero</translatorcomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>invariável no gênero; pl. azuis</translatorcomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>f. roxa; a cor que o brasileiro chama de roxo (não “violeta”)</translatorcomment>
        <translation>roxo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Ajuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Ajuda&lt;/h2&gt;&lt;p&gt;O arquivo de ajuda não foi encontrado:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Ele deve ficar na pasta de dados do jogo.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Recordes</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>apagar a lista</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Entrar na lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Sua última partida voltou, em pausa: aperte P para continuar.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Sua última partida voltou, em pausa: aperte P para continuar. Outra partida salva volta na próxima abertura.</numerusform>
            <numerusform>Sua última partida voltou, em pausa: aperte P para continuar. Mais %n partidas salvas voltam nas próximas aberturas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>A partida salva no último fechamento estava danificada e foi descartada.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>A distribuição nº %1 não pôde ser salva quando o jogo foi fechado pela última vez e se perdeu.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>A próxima carta tem de ir
sobre o curinga!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Viva,
você conseguiu!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Sinto muito,
mas não foi suficiente.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Quer mesmo
sair do jogo?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Quer mesmo
desistir da partida?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Quer mesmo
zerar as estatísticas?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>coloque o %1 da pilha %2 na posição %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>marque “%1”</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Dica: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Voltar ao jogo</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Mudar o idioma</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Falo português.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Ligar ou desligar os sons</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Sons ligados.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Sons desligados.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Música desligada.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Mudar o fundo</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Mudar o nível</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Um quebra-cabeça de cartas</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Feito pelos desenvolvedores do Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Distribuição nº %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Repetir esta distribuição</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>As mesmas cartas, uma nova partida</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Dica: a próxima jogada (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Mostra uma boa próxima jogada. Uma partida jogada com dica não entra nos recordes.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Idioma: português</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Mais idiomas…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Fundo: cinza</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Fundo: marrom</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Fundo: verde</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Fundo: azul</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Fundo: vermelho</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>iniciante</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>avançado</translation>
    </message>
    <message>
        <source>master</source>
        <translation>mestre</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>campeão</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Ligar ou desligar a música.
Suas próprias músicas (*.mid) ficam em %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Música: nenhuma</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Música: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sons: ligados</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sons: desligados</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Música: desligada</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Nível: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>melhor resultado encontrado: %1; você: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>melhor resultado encontrado: %1 pontos; você: %2 pontos, %3 com o relógio</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Ver a melhor partida (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Mostra na mesa a melhor partida encontrada para esta distribuição, jogada por jogada</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>só vermelhas</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>só verdes</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>só azuis</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>só roxas</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>par</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>trinca</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>dois pares</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>quadra</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>soma maior que 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>só ímpares</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>soma menor que 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>múltiplos de 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>sequência (ex.: 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>múltiplos de 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>valores e cores diferentes</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>números só com 1 (1 ou 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>múltiplos de 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>quadra de 4</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Distribuição número %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nova partida, distribuição número %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 na posição %2, cobre o %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 na mão, da pilha %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 na mão, da pilha %2. Posição %3: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Disponíveis: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 pontos</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 com bônus de cor, %2 pontos</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, agora com bônus de cor, %2 pontos</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Não há mais combinações disponíveis</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>De volta à partida terminada</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>De volta à nova partida</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Colocação %1, %2 pontos. Seu nome</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 está nos recordes: colocação %2, %3 pontos</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Sim: Enter ou %2. Não: Esc ou %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK: Enter.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK: Enter. Ver a melhor partida: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, título de nível %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 na mão</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>da pilha %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Jogada desfeita. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Jogada refeita. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>posição %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>disponível, %1 pontos</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>disponível com bônus de cor, %1 pontos</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ainda não marcada</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 de volta à pilha %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Marcada: %1, %2 pontos. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Você venceu. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Você perdeu. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Partida retomada</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>A próxima carta tem de ir sobre o curinga!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Viva, você conseguiu!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Sinto muito, mas não foi suficiente.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Quer mesmo sair do jogo?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Quer mesmo desistir da partida?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Quer mesmo zerar as estatísticas?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>pilha %1, %n carta</numerusform>
            <numerusform>pilha %1, %n cartas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Estatísticas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Última partida: distribuição nº %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Nenhuma partida contada ainda</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Zerar todos os números</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Partidas em que uma dica foi mostrada, uma jogada foi desfeita ou a melhor partida foi vista antes</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% de vitórias</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Pontuação média</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Última pontuação</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Sequência atual</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Maior sequência</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Com ajuda</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Suas configurações e recordes não serão salvos.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Não foi possível ler as configurações e os recordes salvos. O jogo começa com os valores padrão e não vai sobrescrever o arquivo nesta sessão.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Sua entrada nos recordes não foi salva.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Suas estatísticas de jogo não foram salvas.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>O melhor resultado encontrado para sua última partida não foi salvo.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Suas configurações (nível, fundo, idioma, sons, música, posição da janela) não foram salvas.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Você não tem permissão para gravar na pasta %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>O arquivo de configurações %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>O disco que contém %1 é somente leitura.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Você não tem permissão para ler o arquivo de configurações %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>O arquivo de configurações %1 tem mais de 1 MiB: grande demais para ser do jogo.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Depois de salvo, o arquivo de configurações %1 teria mais de 1 MiB e não poderia mais ser lido.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1, ou uma pasta no caminho até ele, não é o que deveria ser (uma pasta onde deveria haver um arquivo, ou o contrário).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>O sistema informou um erro ao gravar %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libere espaço no disco e tente de novo.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Libere a gravação na pasta para o seu usuário (por exemplo: chmod u+rwx &quot;%1&quot;) e tente de novo.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>O jogo o deixa como está. Para que o jogo possa salvar, permita a gravação no arquivo (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Permita a gravação no disco ou guarde as configurações em outro lugar (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Libere a leitura para o seu usuário (por exemplo: chmod u+rw &quot;%1&quot; e chmod u+rwx na pasta dele) e abra o jogo de novo.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Mova %1 para outro lugar ou apague-o; o jogo vai criar um novo.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Aperte OK para tentar de novo ou Cancelar para desistir da entrada.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Alguns valores do arquivo de configurações %1 estão danificados (contêm caracteres de controle que o jogo nunca grava): %2. O jogo usa os valores padrão no lugar deles e os substitui na próxima vez que salvá-los.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>comentários e linhas repetidas</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>O arquivo de configurações %1 teria passado de 1 MiB e não poderia mais ser lido. Para manter suas configurações, recordes e estatísticas, o jogo deixou de fora entradas que não são dele, começando pelas maiores: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Vou começar uma nova partida.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>Eu desisto.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Quer desistir de uma partida antes de começar?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Preciso de uma pausa.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Quer fazer uma pausa antes de começar?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Quem são os melhores?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Quero mudar alguma coisa.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Quem inventou este jogo?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Primeiro vou dar uma olhada nas regras.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Por enquanto chega.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - iniciante</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - avançado</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - mestre</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - campeão</translation>
    </message>
</context>
</TS>
