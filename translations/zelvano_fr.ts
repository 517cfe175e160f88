<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>avec aide</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>Cette partie n’entre pas dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>Un indice a été affiché.</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>Un coup a été annulé.</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>La meilleure partie de cette donne a été regardée avant de jouer.</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>Cette partie ne compte plus pour les meilleurs scores.</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>Coup annulé&#xa0;: pas d’entrée dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Meilleure partie vue avant&#xa0;: pas d’entrée dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Indice utilisé&#xa0;: pas d’entrée dans les meilleurs scores.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Meilleure partie&#xa0;: %1 points. ← → coup par coup, Espace pause, Échap fin</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Meilleure partie&#xa0;: %1 points, gagnée. Échap pour finir</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Meilleure partie&#xa0;: %1 points. Échap pour finir</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Meilleure partie %1/%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1&#xa0;: %2 points</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>cartes restantes ramassées&#xa0;: %1 points</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (en pause)</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>Recherche de la meilleure partie…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>Annuler le coup	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>Rejouer le coup	Ctrl+Maj+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>Indice&#xa0;: le prochain coup	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>Rejouer cette donne	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>Voir la meilleure partie	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>Statistiques	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>%1 rouge</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>%1 vert</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>%1 bleu</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>%1 violet</translation>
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
        <translatorcomment>f.&#xa0;; on nomme une carte valeur puis couleur&#xa0;: «&#xa0;le 7 rouge&#xa0;», «&#xa0;une carte verte&#xa0;»</translatorcomment>
        <translation>carte</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>m.&#xa0;; «&#xa0;le jeu compte 54 cartes&#xa0;»&#xa0;; ni «&#xa0;paquet&#xa0;» ni «&#xa0;deck&#xa0;»</translatorcomment>
        <translation>jeu de cartes</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>m., pl. jokers</translatorcomment>
        <translation>joker</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>f.&#xa0;; les quatre cartes du milieu&#xa0;; pas «&#xa0;ligne&#xa0;»</translatorcomment>
        <translation>rangée</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>f.&#xa0;; «&#xa0;la place 2 de la rangée&#xa0;»&#xa0;; lecteur d’écran&#xa0;: «&#xa0;place 2 de la rangée&#xa0;»</translatorcomment>
        <translation>place</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>f.&#xa0;; «&#xa0;la pile 3&#xa0;», «&#xa0;les cinq piles&#xa0;»</translatorcomment>
        <translation>pile</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>v.&#xa0;; poser une carte sur la rangée&#xa0;; «&#xa0;carte posée&#xa0;» (pas «&#xa0;dépôt&#xa0;»)</translatorcomment>
        <translation>poser</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>v.&#xa0;; «&#xa0;le 7 rouge recouvre le 3 bleu&#xa0;»</translatorcomment>
        <translation>recouvrir</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>m.&#xa0;; un coup = une carte posée ou une combinaison marquée</translatorcomment>
        <translation>coup</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>f.&#xa0;; ce que la rangée doit réaliser&#xa0;; pas «&#xa0;motif&#xa0;»</translatorcomment>
        <translation>combinaison</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>v.&#xa0;; marquer une combinaison = en prendre les points</translatorcomment>
        <translation>marquer</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>la rangée réalise la combinaison, qui peut être marquée&#xa0;; nom&#xa0;: «&#xa0;proposition&#xa0;»&#xa0;; annonce «&#xa0;Proposées&#xa0;: …&#xa0;»</translatorcomment>
        <translation>proposer / proposée</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>m.&#xa0;; points triplés quand toutes les cartes de la rangée ont la même couleur&#xa0;; «&#xa0;proposée avec bonus de couleur&#xa0;»</translatorcomment>
        <translation>bonus de couleur</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>m. pl.&#xa0;; «&#xa0;1 point&#xa0;», «&#xa0;80 points&#xa0;»</translatorcomment>
        <translation>points</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>m.&#xa0;; libellé «&#xa0;Score&#xa0;:&#xa0;» (espace insécable avant les deux-points)&#xa0;; le total, chrono compris</translatorcomment>
        <translation>score</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>m.&#xa0;; prend un point toutes les 300 ms&#xa0;; «&#xa0;le chrono&#xa0;»</translatorcomment>
        <translation>chrono</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>f.&#xa0;; la distribution des cartes, repérée par son numéro&#xa0;; «&#xa0;partie&#xa0;» = une partie jouée</translatorcomment>
        <translation>donne</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>bouton et annonce</translatorcomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>bouton&#xa0;; «&#xa0;abandonner la partie&#xa0;»</translatorcomment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>bouton et touche&#xa0;; état «&#xa0;en pause&#xa0;»</translatorcomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>m.&#xa0;; libellé «&#xa0;Niveau&#xa0;:&#xa0;»&#xa0;; pas «&#xa0;niveau de difficulté&#xa0;» à l’écran (trop long)</translatorcomment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>m. pl.&#xa0;; «&#xa0;la liste des meilleurs scores&#xa0;»&#xa0;; titre «&#xa0;Zelvano - Meilleurs scores&#xa0;»</translatorcomment>
        <translation>meilleurs scores</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>m.&#xa0;; «&#xa0;Indice&#xa0;: posez le 7 rouge de la pile 2 sur la place 3&#xa0;»&#xa0;; touche H</translatorcomment>
        <translation>indice</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>annuler un coup&#xa0;; annonce «&#xa0;Coup annulé.&#xa0;»</translatorcomment>
        <translation>annuler</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>rejouer un coup annulé&#xa0;; annonce «&#xa0;Coup rejoué.&#xa0;»</translatorcomment>
        <translation>rejouer</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>f.&#xa0;; la partie trouvée par le jeu pour une donne&#xa0;; «&#xa0;Voir la meilleure partie (B)&#xa0;»</translatorcomment>
        <translation>meilleure partie</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>«&#xa0;meilleur résultat trouvé&#xa0;: 3450 points&#xa0;; vous&#xa0;: …&#xa0;»&#xa0;; sans «&#xa0;pour cette donne&#xa0;», la ligne des statistiques est étroite</translatorcomment>
        <translation>meilleur résultat trouvé</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>f. pl.&#xa0;; titre «&#xa0;Zelvano - Statistiques&#xa0;»</translatorcomment>
        <translation>statistiques</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>partie avec un indice ou un coup annulé&#xa0;: hors meilleurs scores, comptée à part&#xa0;; «&#xa0;Coup annulé&#xa0;: pas d’entrée dans les meilleurs scores.&#xa0;»</translatorcomment>
        <translation>partie avec aide</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>gardée à la fermeture, reprise en pause au démarrage suivant&#xa0;; «&#xa0;Votre dernière partie est de retour, en pause&#xa0;: appuyez sur P pour continuer.&#xa0;»</translatorcomment>
        <translation>partie sauvegardée</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>f. pl.&#xa0;; bouton, page des options&#xa0;; libellé «&#xa0;Options&#xa0;:&#xa0;»</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>m.&#xa0;; «&#xa0;Fond&#xa0;: vert&#xa0;»&#xa0;; couleurs&#xa0;: gris, marron, vert, bleu, rouge</translatorcomment>
        <translation>fond</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>m. pl.&#xa0;; «&#xa0;Sons&#xa0;: activés / désactivés&#xa0;»&#xa0;; dans le texte «&#xa0;effets sonores&#xa0;»</translatorcomment>
        <translation>sons</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>f.&#xa0;; «&#xa0;Musique&#xa0;: désactivée&#xa0;»</translatorcomment>
        <translation>musique</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>«&#xa0;7 rouge en main, de la pile 2&#xa0;»</translatorcomment>
        <translation>en main</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>f. rouge&#xa0;; «&#xa0;le 7 rouge&#xa0;»</translatorcomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>f. verte&#xa0;; «&#xa0;le 5 vert&#xa0;», «&#xa0;les cartes vertes&#xa0;»</translatorcomment>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>f. bleue</translatorcomment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>f. violette</translatorcomment>
        <translation>violet</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Aide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Aide&lt;/h2&gt;&lt;p&gt;Le fichier d’aide est introuvable&#xa0;:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Il doit se trouver dans le dossier de données du jeu.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - Meilleurs scores</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>effacer la liste</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>Votre dernière partie est revenue, en pause&#xa0;: P pour continuer.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Votre dernière partie est revenue, en pause&#xa0;: P pour continuer. Une autre partie sauvegardée suivra au prochain lancement.</numerusform>
            <numerusform>Votre dernière partie est revenue, en pause&#xa0;: P pour continuer. %n autres parties sauvegardées suivront aux prochains lancements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>La partie sauvegardée à la dernière fermeture était endommagée et a été supprimée.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>La donne n°&#xa0;%1 n’a pas pu être sauvegardée à la dernière fermeture du jeu et est perdue.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Vous devez poser la carte
suivante sur le joker&#xa0;!</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Bravo,
vous avez réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>Dommage,
ça n’a pas suffi.</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Voulez-vous vraiment
quitter le jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Voulez-vous vraiment
abandonner la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Voulez-vous vraiment remettre
les statistiques à zéro&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>posez le %1 de la pile %2 sur la place %3</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>marquez «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Indice&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>Je parle français.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>Activer ou désactiver les sons</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Sons activés.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Sons désactivés.</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Musique désactivée.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Changer le fond</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>Changer de niveau</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>Un casse-tête de cartes</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>Créé par les développeurs de Zelvano</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>Donne n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>Rejouer cette donne</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>Les mêmes cartes, une nouvelle partie</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>Indice&#xa0;: le prochain coup (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Montre un bon coup à jouer. Une partie jouée avec un indice n’entre pas dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Langue&#xa0;: français</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Autres langues…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Fond&#xa0;: gris</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Fond&#xa0;: marron</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Fond&#xa0;: vert</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Fond&#xa0;: bleu</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Fond&#xa0;: rouge</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>débutant</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>confirmé</translation>
    </message>
    <message>
        <source>master</source>
        <translation>maître</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>champion</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>Activer ou désactiver la musique.
Vos morceaux (*.mid) vont dans %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>Musique&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Musique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sons&#xa0;: activés</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sons&#xa0;: désactivés</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Musique&#xa0;: désactivée</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>meilleur résultat trouvé&#xa0;: %1&#xa0;; vous&#xa0;: %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>meilleur résultat trouvé&#xa0;: %1 points&#xa0;; vous&#xa0;: %2 points, %3 chrono déduit</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>Voir la meilleure partie (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>Montre sur la table la meilleure partie trouvée pour cette donne, coup par coup</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>tout rouge</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>tout vert</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>tout bleu</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>tout violet</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>paire</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>deux paires</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>somme supérieure à 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>valeurs impaires</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>somme inférieure à 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>multiples de 2 (2 4 6 8 10 12)</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>suite (p.&#xa0;ex. 5 6 7 8)</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>multiples de 3 (3 6 9 12)</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>valeurs et couleurs toutes différentes</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>que des 1 (1 ou 11)</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>multiples de 4 (4 8 12)</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>carré de 4</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>O</translation>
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
        <translation>Donne numéro %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>Nouvelle partie, donne numéro %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 sur la place %2, recouvre le %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 en main, de la pile %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 en main, de la pile %2. Place %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Proposées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1 avec bonus de couleur, %2 points</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1, maintenant avec bonus de couleur, %2 points</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>Plus aucune combinaison proposée</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>Retour à la partie terminée</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>Retour à la nouvelle partie</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>Rang %1, %2 points. Votre nom</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 figure dans les meilleurs scores&#xa0;: rang %2, %3 points</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 Oui&#xa0;: Entrée ou %2. Non&#xa0;: Échap ou %3.</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK&#xa0;: Entrée.</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK&#xa0;: Entrée. Voir la meilleure partie&#xa0;: B.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, titre de niveau %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 en main</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>de la pile %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Coup annulé. %1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>Coup rejoué. %1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>proposée, %1 points</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>proposée avec bonus de couleur, %1 points</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>marquée</translation>
    </message>
    <message>
        <source>open</source>
        <translation>pas encore marquée</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 de retour sur la pile %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>Marquée&#xa0;: %1, %2 points. %3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>Partie gagnée. %1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>Partie perdue. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>La partie reprend</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>Vous devez poser la carte suivante sur le joker&#xa0;!</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>Bravo, vous avez réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>Dommage, ça n’a pas suffi.</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>Voulez-vous vraiment quitter le jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Voulez-vous vraiment abandonner la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>Voulez-vous vraiment remettre les statistiques à zéro&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>pile %1, %n carte</numerusform>
            <numerusform>pile %1, %n cartes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - Statistiques</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>Dernière partie&#xa0;: donne n°&#xa0;%1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>Aucune partie comptée pour l’instant</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>Remettre tous les chiffres à zéro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>Parties où un indice a été affiché, un coup annulé ou la meilleure partie regardée avant de jouer</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Dernier score</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>Avec aide</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>Vos réglages et vos meilleurs scores ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>Les réglages et les meilleurs scores enregistrés n’ont pas pu être lus. Le jeu démarre avec ses réglages par défaut et n’écrasera pas le fichier pendant cette session.</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>Votre inscription aux meilleurs scores n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>Vos statistiques de jeu n’ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>Le meilleur résultat trouvé pour votre dernière partie n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>Vos réglages (niveau, fond, langue, sons, musique, position de la fenêtre) n’ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>Le fichier de réglages %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>Le disque qui contient %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>Vous n’avez pas le droit de lire le fichier de réglages %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>Le fichier de réglages %1 dépasse 1&#xa0;Mio&#xa0;: bien trop gros pour être celui du jeu.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Une fois enregistré, le fichier de réglages %1 dépasserait 1&#xa0;Mio et ne pourrait plus être relu.</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1, ou un dossier sur son chemin, n’est pas ce qu’il devrait être (un dossier à la place d’un fichier, ou l’inverse).</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>Le système a signalé une erreur lors de l’écriture de %1.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libérez de la place sur le disque, puis réessayez.</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>Donnez-vous le droit d’écrire dans le dossier (par exemple&#xa0;: chmod u+rwx &quot;%1&quot;), puis réessayez.</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>Le jeu le laisse tel quel. Pour que le jeu puisse enregistrer, autorisez l’écriture dans ce fichier (chmod u+w &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>Autorisez l’écriture sur le disque, ou gardez les réglages ailleurs (XDG_CONFIG_HOME).</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>Donnez-vous le droit de le lire (par exemple&#xa0;: chmod u+rw &quot;%1&quot;, et chmod u+rwx sur son dossier), puis relancez le jeu.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Déplacez ou supprimez %1&#xa0;; le jeu en créera alors un nouveau.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Réessayez plus tard.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>Appuyez sur OK pour réessayer, ou sur Annuler pour renoncer à l’inscription.</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>Certaines valeurs du fichier de réglages %1 sont endommagées (elles contiennent des caractères de contrôle que le jeu n’écrit jamais)&#xa0;: %2. Le jeu utilise pour elles ses valeurs par défaut et les remplacera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>commentaires et lignes en double</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Le fichier de réglages %1 aurait dépassé 1&#xa0;Mio et n’aurait plus pu être relu. Pour garder vos réglages, vos meilleurs scores et vos statistiques, le jeu a laissé de côté des entrées qui ne sont pas les siennes, les plus grandes d’abord&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>Je commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>J’abandonne.</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>Vous voulez abandonner une partie que vous n’avez pas commencée&#xa0;?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Je fais une petite pause.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Vous voulez faire une pause avant d’avoir commencé&#xa0;?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Qui sont les meilleurs&#xa0;?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Je veux changer quelque chose.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Qui a inventé ce jeu&#xa0;?</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>Je jette d’abord un œil aux règles.</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>Pour l’instant, j’en ai assez.</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - débutant</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - confirmé</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - maître</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - champion</translation>
    </message>
</context>
</TS>
