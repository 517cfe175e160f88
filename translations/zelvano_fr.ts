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
        <translation>Coup annulé : pas d’entrée dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>Meilleure partie vue avant : pas d’entrée dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>Indice utilisé : pas d’entrée dans les meilleurs scores.</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>Meilleure partie : %1 points. ← → coup par coup, Espace pause, Échap fin</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>Meilleure partie : %1 points, gagnée. Échap pour finir</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>Meilleure partie : %1 points. Échap pour finir</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>Meilleure partie %1/%2 : %3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1 : %2 points</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>cartes restantes ramassées : %1 points</translation>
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
        <translation>Indice : le prochain coup	H</translation>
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
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – Aide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – Aide&lt;/h2&gt;&lt;p&gt;Le fichier d’aide est introuvable :&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Il doit se trouver dans le dossier de données du jeu.&lt;/p&gt;</translation>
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
        <translation>Votre dernière partie est revenue, en pause : P pour continuer.</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>Votre dernière partie est revenue, en pause : P pour continuer. Une autre partie sauvegardée suivra au prochain lancement.</numerusform>
            <numerusform>Votre dernière partie est revenue, en pause : P pour continuer. %n autres parties sauvegardées suivront aux prochains lancements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>La partie sauvegardée à la dernière fermeture était endommagée et a été supprimée.</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>La donne n° %1 n’a pas pu être sauvegardée à la dernière fermeture du jeu et est perdue.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>Vous devez poser la carte
suivante sur le joker !</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>Bravo,
vous avez réussi !</translation>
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
quitter le jeu ?</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>Voulez-vous vraiment
abandonner la partie ?</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>Voulez-vous vraiment remettre
les statistiques à zéro ?</translation>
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
        <translation>marquez « %1 »</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>Indice : %1</translation>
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
        <translation>Options :</translation>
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
        <translation>Donne n° %1</translation>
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
        <translation>Indice : le prochain coup (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>Montre un bon coup à jouer. Une partie jouée avec un indice n’entre pas dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>Langue : français</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>Autres langues…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>Fond : gris</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>Fond : marron</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>Fond : vert</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>Fond : bleu</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>Fond : rouge</translation>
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
        <translation>Musique : aucune</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>Musique : %1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sons : activés</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sons : désactivés</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>Musique : désactivée</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>Niveau : %1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>meilleur résultat trouvé : %1 ; vous : %2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>meilleur résultat trouvé : %1 points ; vous : %2 points, %3 chrono déduit</translation>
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
        <translation>suite (p. ex. 5 6 7 8)</translation>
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
        <translation>Dernière partie : donne n° %1</translation>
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
        <translation>Le fichier de réglages %1 dépasse 1 Mio : bien trop gros pour être celui du jeu.</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>Une fois enregistré, le fichier de réglages %1 dépasserait 1 Mio et ne pourrait plus être relu.</translation>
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
        <translation>Donnez-vous le droit d’écrire dans le dossier (par exemple : chmod u+rwx &quot;%1&quot;), puis réessayez.</translation>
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
        <translation>Donnez-vous le droit de le lire (par exemple : chmod u+rw &quot;%1&quot;, et chmod u+rwx sur son dossier), puis relancez le jeu.</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>Déplacez ou supprimez %1 ; le jeu en créera alors un nouveau.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Réessayez plus tard.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>« %1 »</translation>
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
        <translation>Certaines valeurs du fichier de réglages %1 sont endommagées (elles contiennent des caractères de contrôle que le jeu n’écrit jamais) : %2. Le jeu utilise pour elles ses valeurs par défaut et les remplacera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>commentaires et lignes en double</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>Le fichier de réglages %1 aurait dépassé 1 Mio et n’aurait plus pu être relu. Pour garder vos réglages, vos meilleurs scores et vos statistiques, le jeu a laissé de côté des entrées qui ne sont pas les siennes, les plus grandes d’abord : %2.</translation>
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
        <translation>Score :</translation>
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
        <translation>Vous voulez abandonner une partie que vous n’avez pas commencée ?</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Je fais une petite pause.</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>Vous voulez faire une pause avant d’avoir commencé ?</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Qui sont les meilleurs ?</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>Je veux changer quelque chose.</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>Qui a inventé ce jeu ?</translation>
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
