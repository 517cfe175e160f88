<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>補助あり</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>このゲームはハイスコアに載りません。</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>ヒントを表示しました。</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>一手戻しました。</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>ゲームの前にこの配りの最善手順を見ました。</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>このゲームはもうハイスコアの対象になりません。</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>一手戻しました：ハイスコアには載りません。</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>先に最善手順を見ました：ハイスコアには載りません。</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>ヒントを使いました：ハイスコアには載りません。</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>最善手順：%1点。← → で1手ずつ、Space で一時停止、Esc で終了</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>最善手順：%1点、勝ち。Esc で終了</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>最善手順：%1点。Esc で終了</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>最善手順 %1/%2：%3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1：%2点</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>残りのカードを回収：%1点</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1（一時停止中）</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>最善手順を探しています…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>一手戻す	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>戻した手をやり直す	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>ヒント：次の手	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>この配りをやり直す	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>最善手順を見る	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>統計	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>赤の%1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>緑の%1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>青の%1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>紫の%1</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>ジョーカー</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>counter 枚; on screen &quot;赤の7&quot; (colour, の, value)</translatorcomment>
        <translation>カード</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>all 54 cards of the game</translatorcomment>
        <translation>デッキ</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>counter 枚</translatorcomment>
        <translation>ジョーカー</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>the four cards in the middle; &quot;列に置く&quot;</translatorcomment>
        <translation>列</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>screen reader &quot;列の2番目&quot;; hint &quot;列の3番目に&quot;</translatorcomment>
        <translation>列の位置</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>counter つ (&quot;5つの山&quot;); &quot;山3&quot;; not 山札, which is one draw pile</translatorcomment>
        <translation>山</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>verb; &quot;after every drop&quot; = &quot;カードを置くたびに&quot;</translatorcomment>
        <translation>置く</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>verb; announcer &quot;赤の7を列の2番目へ、青の5に重ねる&quot;</translatorcomment>
        <translation>重ねる</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>one drop or one claim; &quot;1手&quot;, &quot;次の手&quot;</translatorcomment>
        <translation>手</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>the word card and tile players use for a scoring combination</translatorcomment>
        <translation>役</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>verb; &quot;役を取る&quot;; noun 獲得 in announcements</translatorcomment>
        <translation>取る</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>state &quot;成立中、80点&quot;; announcer &quot;成立：…&quot;</translatorcomment>
        <translation>成立中</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>&quot;同色ボーナスで成立&quot;</translatorcomment>
        <translation>同色ボーナス</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>&quot;80点&quot;</translatorcomment>
        <translation>点</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>label &quot;得点：&quot;</translatorcomment>
        <translation>得点</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>&quot;時計が進む / 止まる&quot;</translatorcomment>
        <translation>時計</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>one given order of the cards; &quot;同じ配りでもう一度&quot;</translatorcomment>
        <translation>配り</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>button, announcer</translatorcomment>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>button; question &quot;本当にギブアップしますか？&quot;</translatorcomment>
        <translation>ギブアップ</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>button</translatorcomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>&quot;レベル：上級&quot;, &quot;レベルを変更&quot;</translatorcomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>window &quot;Zelvano – ハイスコア&quot;</translatorcomment>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>&quot;ヒント：次の手 (H)&quot;</translatorcomment>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>verb; notice &quot;一手戻しました：ハイスコアには載りません。&quot;</translatorcomment>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>verb; announcer &quot;戻した手をやり直しました。&quot;</translatorcomment>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>&quot;最善手順を見る (B)&quot;; replay &quot;最善手順 3/40: …&quot;</translatorcomment>
        <translation>最善手順</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>&quot;この配りの最高記録：%1点、あなた：%2点（時計の減点後 %3点）&quot;</translatorcomment>
        <translation>この配りの最高記録</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>window &quot;Zelvano – 統計&quot;</translatorcomment>
        <translation>統計</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>a game with a hint or a move taken back: no highscore entry</translatorcomment>
        <translation>補助ありのゲーム</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>kept at a close, back paused: &quot;前回のゲームを一時停止の状態で復元しました。P で再開します。&quot;</translatorcomment>
        <translation>中断したゲーム</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>button and window</translatorcomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>caption &quot;背景：緑&quot;</translatorcomment>
        <translation>背景色</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>&quot;効果音：オン / オフ&quot;</translatorcomment>
        <translation>効果音</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>&quot;音楽：オフ&quot;</translatorcomment>
        <translation>音楽</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>the lifted card: &quot;緑の4を持ち上げ中（山2から）&quot;</translatorcomment>
        <translation>持ち上げ中</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>card &quot;赤の7&quot;; background &quot;赤&quot;</translatorcomment>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>card &quot;緑の7&quot;; background &quot;緑&quot;</translatorcomment>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>card &quot;青の7&quot;; background &quot;青&quot;</translatorcomment>
        <translation>青</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>card &quot;紫の7&quot;</translatorcomment>
        <translation>紫</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – ヘルプ</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – ヘルプ&lt;/h2&gt;&lt;p&gt;ヘルプファイルが見つかりません：&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;このファイルはゲームのデータフォルダーに置かれているはずです。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - ハイスコア</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>すべての記録を消す</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>前回のゲームを一時停止の状態で復元しました。P で再開します。</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>前回のゲームを一時停止の状態で復元しました。P で再開します。保存されたゲームがあと%n件あり、次回以降の起動時に戻ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>前回の終了時に保存したゲームが壊れていたため、破棄しました。</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>前回の終了時にゲーム番号 %1 を保存できなかったため、このゲームは失われました。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>次のカードは必ず
ジョーカーに置いてください！</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>やった！
クリアしました！</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>残念！
これでは足りませんでした。</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>本当にゲームを
終了しますか？</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>本当にこのゲームを
ギブアップしますか？</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>本当に統計を
リセットしますか？</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>%1を山%2から列の%3番目へ</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>「%1」を取る</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>ヒント：%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>ゲームに戻る</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>設定：</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>言語を変更</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>日本語を話します。</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>効果音のオン／オフ</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>効果音はオンです。</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>効果音はオフです。</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>音楽はオフです。</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>背景を変更</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>レベルを変更</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>カードで役を作るパズル</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>制作：Zelvano 開発チーム</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>ゲーム番号 %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>この配りをやり直す</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>同じカードで新しいゲーム</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>ヒント：次の手 (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>よい次の手を示します。ヒントを使ったゲームはハイスコアに載りません。</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>言語：日本語</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>ほかの言語…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>背景：灰色</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>背景：茶色</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>背景：緑</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>背景：青</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>背景：赤</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>初級</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>master</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>チャンピオン</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>音楽のオン／オフ。
自分の曲（*.mid）の置き場所：%1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>音楽：なし</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>音楽：%1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>効果音：オン</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>効果音：オフ</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>音楽：オフ</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>レベル：%1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>この配りの最高記録：%1、あなた：%2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>この配りの最高記録：%1点、あなた：%2点（時計の減点後 %3点）</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>最善手順を見る (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>この配りで見つかった最善手順を、場で1手ずつ見せます</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>赤のみ</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>緑のみ</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>青のみ</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>紫のみ</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>ワンペア</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>ツーペア</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>合計が44より大きい</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>奇数のみ</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>合計が14より小さい</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>2の倍数（2 4 6 8 10 12）</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>ストレート（例：5 6 7 8）</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>3の倍数（3 6 9 12）</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>数も色もすべて違う</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>1だけの数（1 か 11）</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>4の倍数（4 8 12）</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>4が4枚</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The one letter that answers yes to a question, as the player types it (German: J). The help names it too. Y works in every language but German as well.</extracomment>
        <translation>Y</translation>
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
        <translation>ゲーム番号 %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>新しいゲーム、番号 %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1を列の%2番目に置き、%3に重ねました</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>山%2の%1を持ち上げ中</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>山%2の%1を持ち上げ中。列の%3番目：%4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>成立中の役：%1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1、%2点</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1、同色ボーナス付き、%2点</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1、同色ボーナスが付いて%2点</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>成立中の役はもうありません</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>終わったゲームに戻りました</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>新しいゲームに戻りました</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>%1位、%2点。あなたの名前</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 がハイスコアに入りました：%2位、%3点</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 はい：エンターキーまたは%2キー。いいえ：エスケープキーまたは%3キー。</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 OK：エンターキー。</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 OK：エンターキー。最善手順を見る：Bキー。</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2：%3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1、見出しレベル%2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>リンク：%1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>カードなし</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1を持ち上げ中</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>山%1から</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>一手戻しました。%1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>戻した手をやり直しました。%1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>列の%1番目</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>成立中、%1点</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>同色ボーナス付きで成立中、%1点</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>取得済み</translation>
    </message>
    <message>
        <source>open</source>
        <translation>未取得</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1を山%2に戻しました</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>%1を取りました、%2点。%3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>勝ちました。%1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>負けました。%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止しました</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>再開しました</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>次のカードは必ずジョーカーに置いてください！</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>やった！クリアしました！</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>残念！これでは足りませんでした。</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>本当にゲームを終了しますか？</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>本当にこのゲームをギブアップしますか？</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>本当に統計をリセットしますか？</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>山%1、カード%n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - 統計</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>前回のゲーム：番号 %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>まだ記録がありません</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>統計をリセット</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>すべての数値を0にします</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>ヒントを表示した、手を戻した、または先に最善手順を見たゲーム</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>プレイ数</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>最高得点</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>平均得点</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>前回の得点</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>現在の連勝</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>最長連勝</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>プレイ時間</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>補助あり</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>設定とハイスコアは保存されません。</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>保存された設定とハイスコアを読み込めませんでした。ゲームは初期設定で始まり、このセッションの間はファイルを上書きしません。</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>ハイスコアの記録を保存できませんでした。</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>ゲームの統計を保存できませんでした。</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>前回のゲームで見つかった最高記録を保存できませんでした。</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>設定（レベル、背景、言語、効果音、音楽、ウィンドウの位置）を保存できませんでした。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>フォルダー %1 に書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>設定ファイル %1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>%1 のあるディスクは読み取り専用です。</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>設定ファイル %1 を読み取る権限がありません。</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>設定ファイル %1 は 1 MiB を超えています。このゲームのファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>保存すると設定ファイル %1 が 1 MiB を超え、次に読み込めなくなります。</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1、またはそこまでのパス上のフォルダーが、あるべき種類になっていません（ファイルのはずの場所がフォルダー、またはその逆）。</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>%1 の書き込み中にシステムがエラーを報告しました。</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>ディスクの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>フォルダーに書き込み権限を付けてから（例：chmod u+rwx &quot;%1&quot;）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>ゲームはこのファイルをそのままにします。保存できるようにするには、書き込み可能にしてください（chmod u+w &quot;%1&quot;）。</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>ディスクを書き込み可能にするか、設定を別の場所（XDG_CONFIG_HOME）に置いてください。</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>読み取り権限を付けてから（例：chmod u+rw &quot;%1&quot;、フォルダーには chmod u+rwx）、ゲームを起動し直してください。</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>%1 を移動するか削除してください。ゲームが新しいファイルを作ります。</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>OK を押すともう一度試します。キャンセルを押すと記録をあきらめます。</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>設定ファイル %1 の一部の値が壊れています（ゲームが書き込むことのない制御文字を含んでいます）：%2。ゲームはそれらの値に初期設定を使い、次に保存するときに置き換えます。</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>コメントと重複した行</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>設定ファイル %1 が 1 MiB を超え、次に読み込めなくなるところでした。設定、ハイスコア、統計を守るため、このゲームのものではない項目を大きい順に省きました：%2。</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>ギブアップ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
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
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Score:</source>
        <extracomment>Before the score, above the board.</extracomment>
        <translation>得点：</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>ギブアップします。</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>まだ始めていないゲームをギブアップしますか？</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>ちょっと休憩します。</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>まだ始めてもいないのに休憩ですか？</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>上位は誰でしょう？</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>ちょっと設定を変えます。</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>このゲームを作ったのは誰でしょう？</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>まずルールを見てみます。</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>ひとまずここまでにします。</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - 初級</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - 中級</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - 上級</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - チャンピオン</translation>
    </message>
</context>
</TS>
