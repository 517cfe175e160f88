<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Assist</name>
    <message>
        <source>with help</source>
        <extracomment>A small mark beside the score while a game is played with help (a hint, a move taken back): it stays out of the highscore list.</extracomment>
        <translation>有辅助</translation>
    </message>
    <message>
        <source>This game gets no highscore entry.</source>
        <translation>本局不进入高分榜。</translation>
    </message>
    <message>
        <source>A hint was shown.</source>
        <translation>显示过提示。</translation>
    </message>
    <message>
        <source>A move was taken back.</source>
        <translation>撤销过一步。</translation>
    </message>
    <message>
        <source>The best play of this deal was watched before the game.</source>
        <translation>开局前看过这一牌局的最佳走法。</translation>
    </message>
    <message>
        <source>This game no longer counts for the highscore list.</source>
        <translation>本局不再计入高分榜。</translation>
    </message>
    <message>
        <source>A move was taken back: no highscore entry.</source>
        <extracomment>Below the end message: why the game gets no highscore entry.</extracomment>
        <translation>已撤销一步：本局不进入高分榜。</translation>
    </message>
    <message>
        <source>The best play was watched first: no highscore entry.</source>
        <translation>事先看过最佳走法：本局不进入高分榜。</translation>
    </message>
    <message>
        <source>A hint was used: no highscore entry.</source>
        <translation>使用了提示：本局不进入高分榜。</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>Best play: %1 points. ← → step, Space pauses, Esc leaves</source>
        <extracomment>The best play on the board, at its start: %1 its points, then the keys that steer it.</extracomment>
        <translation>最佳走法：%1 分。← → 逐步，空格键暂停，Esc 退出</translation>
    </message>
    <message>
        <source>Best play: %1 points, won. Esc leaves</source>
        <translation>最佳走法：%1 分，获胜。Esc 退出</translation>
    </message>
    <message>
        <source>Best play: %1 points. Esc leaves</source>
        <translation>最佳走法：%1 分。Esc 退出</translation>
    </message>
    <message>
        <source>Best play %1/%2: %3</source>
        <extracomment>A step of the best play: %1 of %2 steps, %3 what it does.</extracomment>
        <translation>最佳走法 %1/%2：%3</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <extracomment>%1 the claim (&quot;claim “sequence”&quot;), %2 what it pays.</extracomment>
        <translation>%1：%2 分</translation>
    </message>
    <message>
        <source>the cards left collected: %1 points</source>
        <translation>收集剩余的牌：%1 分</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1（已暂停）</translation>
    </message>
    <message>
        <source>Searching for the best play …</source>
        <translation>正在寻找最佳走法…</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Take back the move	Ctrl+Z</source>
        <extracomment>The board&apos;s context menu. The key after the tab is shown as the item&apos;s shortcut, in the names the keyboards of the language print on their keys.</extracomment>
        <translation>撤销一步	Ctrl+Z</translation>
    </message>
    <message>
        <source>Play the move again	Ctrl+Shift+Z</source>
        <translation>重做一步	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Hint: the next move	H</source>
        <translation>提示：下一步	H</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+R</source>
        <translation>重玩本局	Ctrl+R</translation>
    </message>
    <message>
        <source>Show the best play	B</source>
        <translation>查看最佳走法	B</translation>
    </message>
    <message>
        <source>Statistics	Ctrl+T</source>
        <translation>统计	Ctrl+T</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>red %1</source>
        <extracomment>A card by its colour and value (%1): &quot;red 7&quot;. Where the colour word agrees with the word for card, or comes after the number, write it so.</extracomment>
        <translation>红 %1</translation>
    </message>
    <message>
        <source>green %1</source>
        <translation>绿 %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <translation>蓝 %1</translation>
    </message>
    <message>
        <source>violet %1</source>
        <translation>紫 %1</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>百搭牌</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>card</source>
        <extracomment>A playing card of the deck: 52 in four colours with the values 1 to 13, and two jokers.</extracomment>
        <translatorcomment>measure word 张; on screen &quot;红 7&quot; (colour, then value)</translatorcomment>
        <translation>牌</translation>
    </message>
    <message>
        <source>deck</source>
        <extracomment>All the cards of the game.</extracomment>
        <translatorcomment>all 54 cards of the game</translatorcomment>
        <translation>一副牌</translation>
    </message>
    <message>
        <source>joker</source>
        <extracomment>The wild card: while it lies in the row, the next card must cover it.</extracomment>
        <translatorcomment>measure word 张; short 百搭; it stands in for any card, so &quot;wild card&quot; is what players understand (王/小丑牌 would suggest a trump or a picture card)</translatorcomment>
        <translation>百搭牌</translation>
    </message>
    <message>
        <source>row</source>
        <extracomment>The four cards side by side that the patterns are tested against.</extracomment>
        <translatorcomment>the four cards in the middle</translatorcomment>
        <translation>横排</translation>
    </message>
    <message>
        <source>row position</source>
        <extracomment>One of the four places of the row, counted from the left (&quot;position 2&quot;).</extracomment>
        <translatorcomment>screen reader &quot;横排第 2 位&quot;; hint &quot;放到第 3 位&quot;</translatorcomment>
        <translation>横排位置</translation>
    </message>
    <message>
        <source>stack</source>
        <extracomment>One of the five open piles of cards below the row; only its top card can be taken.</extracomment>
        <translatorcomment>&quot;第 3 堆&quot; / &quot;牌堆 3&quot;</translatorcomment>
        <translation>牌堆</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>To put a card from a stack onto a row position, covering the card there.</extracomment>
        <translatorcomment>verb 放; &quot;after every drop&quot; = &quot;每放一张牌&quot;</translatorcomment>
        <translation>放牌</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>What a dropped card does to the card it lands on, which leaves the game.</extracomment>
        <translatorcomment>verb; announcer &quot;红 7 放到横排第 2 位，盖住蓝 5&quot;</translatorcomment>
        <translation>盖住</translation>
    </message>
    <message>
        <source>move</source>
        <extracomment>A drop or a claim; what a hint or the best play shows.</extracomment>
        <translatorcomment>one drop or one claim; &quot;下一步&quot;, &quot;撤销一步&quot;</translatorcomment>
        <translation>一步</translation>
    </message>
    <message>
        <source>pattern</source>
        <extracomment>What the row is tested against (&quot;only red&quot;, &quot;sequence&quot;); each can be claimed once a game.</extracomment>
        <translatorcomment>the card players&apos; word for a scoring combination</translatorcomment>
        <translation>牌型</translation>
    </message>
    <message>
        <source>claim</source>
        <extracomment>To take an offered pattern for its points.</extracomment>
        <translatorcomment>verb; &quot;领取牌型&quot;</translatorcomment>
        <translation>领取</translation>
    </message>
    <message>
        <source>offered</source>
        <extracomment>A pattern the row matches now, flashing, ready to be claimed.</extracomment>
        <translatorcomment>state &quot;可领取，80 分&quot;; announcer &quot;可领取：…&quot;</translatorcomment>
        <translation>可领取</translation>
    </message>
    <message>
        <source>colour bonus</source>
        <extracomment>Triple points for some patterns when every coloured card of the row has one colour.</extracomment>
        <translatorcomment>&quot;可领取（同色奖励）&quot;</translatorcomment>
        <translation>同色奖励</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>What a claim pays, and what the clock takes away.</extracomment>
        <translatorcomment>&quot;80 分&quot;</translatorcomment>
        <translation>分</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The points of the game so far, shown above the board.</extracomment>
        <translatorcomment>label &quot;得分：&quot;</translatorcomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>It takes one point every 300 ms while a game runs.</extracomment>
        <translatorcomment>&quot;计时进行 / 停止&quot;</translatorcomment>
        <translation>计时</translation>
    </message>
    <message>
        <source>deal</source>
        <extracomment>The cards as they were laid out for one game; every deal has a number that deals it again.</extracomment>
        <translatorcomment>one given order of the cards; &quot;同一牌局再玩一次&quot;</translatorcomment>
        <translation>牌局</translation>
    </message>
    <message>
        <source>new game</source>
        <extracomment>The toolbar&apos;s first button: shuffle and deal anew.</extracomment>
        <translatorcomment>button, announcer</translatorcomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>give up</source>
        <extracomment>To end the running game as lost.</extracomment>
        <translatorcomment>button; question &quot;确定要认输吗？&quot;</translatorcomment>
        <translation>认输</translation>
    </message>
    <message>
        <source>pause</source>
        <extracomment>The clock stands and the board is hidden.</extracomment>
        <translatorcomment>button</translatorcomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>skill level</source>
        <extracomment>basic, advanced, master or champions: how many patterns a game has.</extracomment>
        <translatorcomment>&quot;难度：大师&quot;, &quot;更改难度&quot;</translatorcomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>highscore list</source>
        <extracomment>The fifteen best scores of a skill level, with the players&apos; names.</extracomment>
        <translatorcomment>window &quot;Zelvano – 高分榜&quot;</translatorcomment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>hint</source>
        <extracomment>The solver&apos;s next move, shown on the board when asked for (H).</extracomment>
        <translatorcomment>&quot;提示：下一步 (H)&quot;</translatorcomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>take back</source>
        <extracomment>To undo the last drop or claim (Ctrl+Z).</extracomment>
        <translatorcomment>verb; notice &quot;已撤销一步：本局不进入高分榜。&quot;</translatorcomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>play again</source>
        <extracomment>To redo a move taken back.</extracomment>
        <translatorcomment>verb; announcer &quot;已重做一步。&quot;</translatorcomment>
        <translation>重做</translation>
    </message>
    <message>
        <source>best play</source>
        <extracomment>The best line of moves the solver found for a deal, shown on the board after a game.</extracomment>
        <translatorcomment>&quot;查看最佳走法 (B)&quot;; replay &quot;最佳走法 3/40：…&quot;</translatorcomment>
        <translation>最佳走法</translation>
    </message>
    <message>
        <source>best found</source>
        <extracomment>The points of the best play, beside what the player made of the deal.</extracomment>
        <translatorcomment>&quot;本局找到的最佳成绩：%1 分；你：%2 分，扣除计时后 %3 分&quot;</translatorcomment>
        <translation>本局最佳成绩</translation>
    </message>
    <message>
        <source>statistics</source>
        <extracomment>The counts of games, wins, scores and time per skill level.</extracomment>
        <translatorcomment>window &quot;Zelvano – 统计&quot;</translatorcomment>
        <translation>统计</translation>
    </message>
    <message>
        <source>with help</source>
        <extracomment>A game played with a hint, a move taken back, or the best play watched first: it stays out of the highscore list. The mark beside the score says &quot;with help&quot;.</extracomment>
        <translatorcomment>a game with a hint or a move taken back: no highscore entry</translatorcomment>
        <translation>辅助对局</translation>
    </message>
    <message>
        <source>kept game</source>
        <extracomment>A game the program kept when it was ended (by the desktop), back at the next start, paused.</extracomment>
        <translatorcomment>kept at a close, back paused: &quot;上次的游戏已恢复，处于暂停状态：按 P 继续。&quot;</translatorcomment>
        <translation>保留的对局</translation>
    </message>
    <message>
        <source>options</source>
        <extracomment>The options page: language, sound, music, background, skill level.</extracomment>
        <translatorcomment>button and window</translatorcomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>background</source>
        <extracomment>The colour of the board&apos;s wood: grey, brown, green, blue or red.</extracomment>
        <translatorcomment>caption &quot;背景：绿色&quot;</translatorcomment>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The short noises of the game, as against its music.</extracomment>
        <translatorcomment>&quot;音效：开 / 关&quot;</translatorcomment>
        <translation>音效</translation>
    </message>
    <message>
        <source>music</source>
        <translatorcomment>&quot;音乐：关&quot;</translatorcomment>
        <translation>音乐</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>The card being dragged or lifted by a key, not yet dropped.</extracomment>
        <translatorcomment>the lifted card: &quot;手中：绿 4，来自牌堆 2&quot;</translatorcomment>
        <translation>手中</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The four colours of the cards (and of four patterns).</extracomment>
        <translatorcomment>card &quot;红 7&quot;; pattern &quot;全红&quot;; background &quot;红色&quot;</translatorcomment>
        <translation>红</translation>
    </message>
    <message>
        <source>green</source>
        <translatorcomment>card &quot;绿 7&quot;; background &quot;绿色&quot;</translatorcomment>
        <translation>绿</translation>
    </message>
    <message>
        <source>blue</source>
        <translatorcomment>card &quot;蓝 7&quot;; background &quot;蓝色&quot;</translatorcomment>
        <translation>蓝</translation>
    </message>
    <message>
        <source>violet</source>
        <translatorcomment>card &quot;紫 7&quot;</translatorcomment>
        <translation>紫</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zelvano – Help</source>
        <translation>Zelvano – 帮助</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zelvano – Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs in the game&apos;s data folder.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zelvano – 帮助&lt;/h2&gt;&lt;p&gt;找不到帮助文件：&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;它应该位于游戏的数据文件夹中。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Zelvano - Highscore</source>
        <translation>Zelvano - 高分榜</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>清除所有记录</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>登记</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>Your last game is back, paused: press P to go on.</source>
        <extracomment>On the board at the start: a game kept when the program was ended comes back.</extracomment>
        <translation>上次的游戏已恢复，处于暂停状态：按 P 继续。</translation>
    </message>
    <message numerus="yes">
        <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
        <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
        <translation>
            <numerusform>上次的游戏已恢复，处于暂停状态：按 P 继续。另有 %n 局保留的游戏将在以后启动时恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept at the last close was damaged and has been dropped.</source>
        <translation>上次关闭时保留的游戏已损坏，已被丢弃。</translation>
    </message>
    <message>
        <source>Deal %1 could not be kept when the game was last ended, and is lost.</source>
        <extracomment>%1: the deal&apos;s number.</extracomment>
        <translation>上次退出游戏时未能保留牌局 %1，它已丢失。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You must put the next
card on the joker!</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>下一张牌必须
放在百搭牌上！</translation>
    </message>
    <message>
        <source>Hurrah,
you made it!</source>
        <extracomment>Two lines; the first, a short exclamation, stands alone and larger.</extracomment>
        <translation>太棒了，
你成功了！</translation>
    </message>
    <message>
        <source>Sorry
but this wasn&apos;t enough.</source>
        <extracomment>Two lines; the first stands alone and larger. &quot;Sorry&quot; comes without its comma on purpose: players see it so. (German&apos;s &quot;Das ist sich leider nicht ausgegangen&quot; is Austrian, also on purpose.)</extracomment>
        <translation>很遗憾，
这样还不够。</translation>
    </message>
    <message>
        <source>Do you really want to
exit the game?</source>
        <extracomment>Two lines: the line break parts them.</extracomment>
        <translation>你确定要
退出游戏吗？</translation>
    </message>
    <message>
        <source>Do you really want to
give up then game?</source>
        <extracomment>Two lines. &quot;then game&quot; is the game&apos;s own English, kept on purpose: it means &quot;the game&quot;.</extracomment>
        <translation>你确定要
认输吗？</translation>
    </message>
    <message>
        <source>Do you really want to
reset the statistics?</source>
        <translation>你确定要
重置统计吗？</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>drop the %1 from stack %2 on position %3</source>
        <extracomment>A move: %1 the card (&quot;violet 6&quot;), %2 its stack, %3 the row position it goes on.</extracomment>
        <translation>从牌堆 %2 拿%1，放到横排第 %3 位</translation>
    </message>
    <message>
        <source>claim “%1”</source>
        <extracomment>A move: claim the pattern %1, in the language&apos;s quotation marks.</extracomment>
        <translation>领取“%1”</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A hint on the board and for a screen reader: %1 is the move.</extracomment>
        <translation>提示：%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Back to game</source>
        <translation>返回游戏</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>设置：</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>更改语言</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <extracomment>The language row of the options page, in the language it names.</extracomment>
        <translation>我说中文。</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <extracomment>Without a full stop, unlike the music&apos;s line: kept as players have always seen it.</extracomment>
        <translation>打开或关闭音效</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>音效已打开。</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>音效已关闭。</translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>音乐已关闭。</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>更改背景</translation>
    </message>
    <message>
        <source>Change skill level</source>
        <translation>更改难度</translation>
    </message>
    <message>
        <source>A card-pattern puzzle</source>
        <extracomment>Below the game&apos;s name on the info page.</extracomment>
        <translation>纸牌牌型益智游戏</translation>
    </message>
    <message>
        <source>Made by the Zelvano developers</source>
        <translation>由 Zelvano 开发者制作</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1: the deal&apos;s number, which deals the same cards every time.</extracomment>
        <translation>牌局 %1</translation>
    </message>
    <message>
        <source>Restart this deal</source>
        <translation>重玩本局</translation>
    </message>
    <message>
        <source>The same cards, a new game</source>
        <translation>同样的牌，新的一局</translation>
    </message>
    <message>
        <source>Hint: the next move (H)</source>
        <translation>提示：下一步 (H)</translation>
    </message>
    <message>
        <source>Shows a good next move. A game played with a hint stays out of the highscore list.</source>
        <translation>显示一个好的下一步。使用提示的游戏不进入高分榜。</translation>
    </message>
    <message>
        <source>Language: English</source>
        <extracomment>What a screen reader calls the language picture: &quot;Language:&quot; and this language&apos;s name.</extracomment>
        <translation>语言：简体中文</translation>
    </message>
    <message>
        <source>More languages …</source>
        <extracomment>A link below the options: every language the game speaks, each by its own name.</extracomment>
        <translation>更多语言…</translation>
    </message>
    <message>
        <source>Background: grey</source>
        <translation>背景：灰色</translation>
    </message>
    <message>
        <source>Background: brown</source>
        <translation>背景：棕色</translation>
    </message>
    <message>
        <source>Background: green</source>
        <translation>背景：绿色</translation>
    </message>
    <message>
        <source>Background: blue</source>
        <translation>背景：蓝色</translation>
    </message>
    <message>
        <source>Background: red</source>
        <translation>背景：红色</translation>
    </message>
    <message>
        <source>basic</source>
        <extracomment>The skill levels, from the easiest. The options page names the top level &quot;champions&quot;, the window&apos;s title &quot;champion&quot;.</extracomment>
        <translation>入门</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>进阶</translation>
    </message>
    <message>
        <source>master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>champions</source>
        <translation>冠军</translation>
    </message>
    <message>
        <source>Music on or off.
Your own music (*.mid) goes in %1</source>
        <extracomment>The music picture&apos;s tooltip. %1: the folder where the player&apos;s own tunes go.</extracomment>
        <translation>打开或关闭音乐。
自己的音乐（*.mid）放在 %1</translation>
    </message>
    <message>
        <source>Music: none</source>
        <extracomment>While music is on and no tune was found.</extracomment>
        <translation>音乐：无</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <extracomment>%1: the name of the tune playing.</extracomment>
        <translation>音乐：%1</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>音效：开</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>音效：关</translation>
    </message>
    <message>
        <source>Music: off</source>
        <translation>音乐：关</translation>
    </message>
    <message>
        <source>Skill level: %1</source>
        <extracomment>%1: the skill level&apos;s name, as the options page writes it.</extracomment>
        <translation>难度：%1</translation>
    </message>
</context>
<context>
    <name>Par</name>
    <message>
        <source>best found for this deal: %1; you: %2</source>
        <extracomment>The best result the solver found for the deal, and the player&apos;s final score.</extracomment>
        <translation>本局找到的最佳成绩：%1；你：%2</translation>
    </message>
    <message>
        <source>best found for this deal: %1 points; you: %2 points, %3 after the clock</source>
        <extracomment>%1: the best result the solver found for the deal, in points; %2: the points the player claimed (with the cards left, without the clock); %3: the player&apos;s final score.</extracomment>
        <translation>本局找到的最佳成绩：%1 分；你：%2 分，扣除计时后 %3 分</translation>
    </message>
    <message>
        <source>Show the best play (B)</source>
        <translation>查看最佳走法 (B)</translation>
    </message>
    <message>
        <source>Shows the best play found for this deal on the board, move by move</source>
        <translation>在牌桌上逐步演示为本局找到的最佳走法</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>only red</source>
        <extracomment>The patterns the row of four cards is tested against. Players know them by these names: use the words card players of the language use (pair, three of a kind, ...).</extracomment>
        <translation>全红</translation>
    </message>
    <message>
        <source>only green</source>
        <translation>全绿</translation>
    </message>
    <message>
        <source>only blue</source>
        <translation>全蓝</translation>
    </message>
    <message>
        <source>only violet</source>
        <translation>全紫</translation>
    </message>
    <message>
        <source>two equal values</source>
        <translation>一对</translation>
    </message>
    <message>
        <source>three equal values</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>two pairs with equal values</source>
        <translation>两对</translation>
    </message>
    <message>
        <source>four equal values</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>sum bigger than 44</source>
        <translation>总和大于 44</translation>
    </message>
    <message>
        <source>only odd values</source>
        <translation>全是奇数</translation>
    </message>
    <message>
        <source>sum smaller then 14</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;smaller then&quot;): &quot;sum smaller than 14&quot;.</extracomment>
        <translation>总和小于 14</translation>
    </message>
    <message>
        <source>multiples of 2 (2 4 6 8 10 12)</source>
        <translation>2 的倍数（2 4 6 8 10 12）</translation>
    </message>
    <message>
        <source>sequence (e.g. 5 6 7 8)</source>
        <translation>顺子（如 5 6 7 8）</translation>
    </message>
    <message>
        <source>multiples of 3 (3 6 9 12)</source>
        <translation>3 的倍数（3 6 9 12）</translation>
    </message>
    <message>
        <source>values and colors total different</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;total different&quot;): &quot;values and colours all different&quot;.</extracomment>
        <translation>点数和颜色各不相同</translation>
    </message>
    <message>
        <source>numbers consisting of digit 1 (1 or 11)</source>
        <translation>只含数字 1（1 或 11）</translation>
    </message>
    <message>
        <source>multiples of 4 (4 8 12)</source>
        <translation>4 的倍数（4 8 12）</translation>
    </message>
    <message>
        <source>4 times the number 4</source>
        <translation>四个 4</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Deal %1</source>
        <extracomment>What a screen reader hears, beyond what the windows show. %1 .. %4 are filled in: cards (&quot;red 7&quot;), places, pattern names, points, as each text&apos;s comment in the code says.</extracomment>
        <translation>牌局 %1</translation>
    </message>
    <message>
        <source>New game, deal %1</source>
        <translation>新游戏，牌局 %1</translation>
    </message>
    <message>
        <source>%1 on row position %2, covers %3</source>
        <translation>%1 放在横排第 %2 位，盖住 %3</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2</source>
        <translation>%1 在手中，取自牌堆 %2</translation>
    </message>
    <message>
        <source>%1 in hand, from stack %2. Row position %3: %4</source>
        <translation>%1 在手中，取自牌堆 %2。横排第 %3 位：%4</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>可领取：%1</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1，%2 分</translation>
    </message>
    <message>
        <source>%1 with colour bonus, %2 points</source>
        <translation>%1，带同色奖励，%2 分</translation>
    </message>
    <message>
        <source>%1, now with colour bonus, %2 points</source>
        <translation>%1，现在带同色奖励，%2 分</translation>
    </message>
    <message>
        <source>No offer left</source>
        <translation>没有可领取的牌型了</translation>
    </message>
    <message>
        <source>Back to the finished game</source>
        <translation>回到已结束的游戏</translation>
    </message>
    <message>
        <source>Back to the new game</source>
        <translation>回到新游戏</translation>
    </message>
    <message>
        <source>Place %1, %2 points. Your name</source>
        <translation>第 %1 名，%2 分。你的名字</translation>
    </message>
    <message>
        <source>%1 is in the highscore list: place %2, %3 points</source>
        <translation>%1 进入高分榜：第 %2 名，%3 分</translation>
    </message>
    <message>
        <source>%1 Yes: Enter or %2. No: Escape or %3.</source>
        <extracomment>%1: the question; %2 and %3: the letters that answer yes and no (Question&apos;s Y and N).</extracomment>
        <translation>%1 是：回车键或 %2 键。否：Esc 键或 %3 键。</translation>
    </message>
    <message>
        <source>%1 OK: Enter.</source>
        <translation>%1 确定：回车键。</translation>
    </message>
    <message>
        <source>%1 OK: Enter. Show the best play: B.</source>
        <translation>%1 确定：回车键。查看最佳走法：B 键。</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1，%2 级标题</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>链接：%1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A stack with no card left.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 in hand</source>
        <extracomment>The card being dragged: %1 the card.</extracomment>
        <translation>%1 在手中</translation>
    </message>
    <message>
        <source>from stack %1</source>
        <translation>取自牌堆 %1</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <extracomment>%1: the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>已撤销一步。%1</translation>
    </message>
    <message>
        <source>Move played again. %1</source>
        <translation>已重做一步。%1</translation>
    </message>
    <message>
        <source>row position %1</source>
        <translation>横排第 %1 位</translation>
    </message>
    <message>
        <source>offered, %1 points</source>
        <extracomment>A pattern&apos;s state: %1 the points it pays now.</extracomment>
        <translation>可领取，%1 分</translation>
    </message>
    <message>
        <source>offered with colour bonus, %1 points</source>
        <translation>可领取，带同色奖励，%1 分</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>已领取</translation>
    </message>
    <message>
        <source>open</source>
        <translation>未领取</translation>
    </message>
    <message>
        <source>%1 back on stack %2</source>
        <extracomment>A card (%1) put back on its stack (%2).</extracomment>
        <translation>%1 放回牌堆 %2</translation>
    </message>
    <message>
        <source>Claimed: %1, %2 points. %3</source>
        <extracomment>%1 the pattern, %2 what it paid, %3 the score now (&quot;Score: 120&quot;).</extracomment>
        <translation>已领取：%1，%2 分。%3</translation>
    </message>
    <message>
        <source>Won. %1</source>
        <extracomment>%1: the score (&quot;Score: 120&quot;).</extracomment>
        <translation>获胜。%1</translation>
    </message>
    <message>
        <source>Lost. %1</source>
        <translation>失败。%1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>You must put the next card on the joker!</source>
        <extracomment>The message windows&apos; two lines as one sentence, as they are heard.</extracomment>
        <translation>下一张牌必须放在百搭牌上！</translation>
    </message>
    <message>
        <source>Hurrah, you made it!</source>
        <translation>太棒了，你成功了！</translation>
    </message>
    <message>
        <source>Sorry, but this wasn&apos;t enough.</source>
        <translation>很遗憾，这样还不够。</translation>
    </message>
    <message>
        <source>Do you really want to exit the game?</source>
        <translation>你确定要退出游戏吗？</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>你确定要认输吗？</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation>你确定要重置统计吗？</translation>
    </message>
    <message numerus="yes">
        <source>stack %1, %n cards</source>
        <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
        <translation>
            <numerusform>牌堆 %1，%n 张牌</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zelvano - Statistics</source>
        <translation>Zelvano - 统计</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Last game: deal %1</source>
        <translation>上一局：牌局 %1</translation>
    </message>
    <message>
        <source>No game counted yet</source>
        <translation>还没有计入的对局</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>Set every figure to zero</source>
        <translation>将所有数字归零</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Games in which a hint was shown, a move was taken back or the best play was watched first</source>
        <translation>显示过提示、撤销过一步或事先看过最佳走法的对局</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>已玩</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>平均分</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>上局得分</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>当前连胜</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>最长连胜</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>Played with help</source>
        <translation>辅助对局</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your settings and highscores will not be saved.</source>
        <translation>你的设置和高分榜将不会被保存。</translation>
    </message>
    <message>
        <source>The saved settings and highscores could not be read. The game starts with its defaults and will not write over the file in this session.</source>
        <translation>无法读取已保存的设置和高分榜。游戏将使用默认设置启动，并且在本次运行期间不会覆盖该文件。</translation>
    </message>
    <message>
        <source>Your highscore entry was not saved.</source>
        <translation>你的高分榜记录未能保存。</translation>
    </message>
    <message>
        <source>Your game statistics were not saved.</source>
        <translation>你的游戏统计未能保存。</translation>
    </message>
    <message>
        <source>The best result found for your last game was not saved.</source>
        <translation>为你上一局找到的最佳成绩未能保存。</translation>
    </message>
    <message>
        <source>Your settings (skill level, background, language, sound, music, window position) were not saved.</source>
        <translation>你的设置（难度、背景、语言、音效、音乐、窗口位置）未能保存。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>You have no permission to write to the folder %1.</source>
        <translation>你没有写入文件夹 %1 的权限。</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.</source>
        <translation>设置文件 %1 是只读的。</translation>
    </message>
    <message>
        <source>The disk that holds %1 is read-only.</source>
        <translation>%1 所在的磁盘是只读的。</translation>
    </message>
    <message>
        <source>You have no permission to read the settings file %1.</source>
        <translation>你没有读取设置文件 %1 的权限。</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, far too large to be the game&apos;s own.</source>
        <translation>设置文件 %1 大于 1 MiB，太大了，不可能是本游戏自己的文件。</translation>
    </message>
    <message>
        <source>Saved, the settings file %1 would be larger than 1 MiB and could not be read again.</source>
        <translation>保存后，设置文件 %1 将大于 1 MiB，以后就无法再读取。</translation>
    </message>
    <message>
        <source>%1, or a folder on the way to it, is not what it should be (a folder where a file should be, or the other way round).</source>
        <translation>%1 或通往它的路径上的某个文件夹类型不对（应该是文件的地方是文件夹，或者反过来）。</translation>
    </message>
    <message>
        <source>The system reported an error while writing %1.</source>
        <translation>写入 %1 时系统报告了错误。</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>请释放一些磁盘空间，然后重试。</translation>
    </message>
    <message>
        <source>Give yourself write permission on the folder (for example: chmod u+rwx &quot;%1&quot;), then try again.</source>
        <translation>请给自己该文件夹的写入权限（例如：chmod u+rwx &quot;%1&quot;），然后重试。</translation>
    </message>
    <message>
        <source>The game leaves it as it is. To let the game save, make it writable (chmod u+w &quot;%1&quot;).</source>
        <translation>游戏会让它保持原样。要让游戏能够保存，请将它设为可写（chmod u+w &quot;%1&quot;）。</translation>
    </message>
    <message>
        <source>Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME).</source>
        <translation>请让磁盘可写，或者把设置放到别处（XDG_CONFIG_HOME）。</translation>
    </message>
    <message>
        <source>Give yourself permission to read it (for example: chmod u+rw &quot;%1&quot;, and chmod u+rwx on its folder), then start the game again.</source>
        <translation>请给自己读取权限（例如：chmod u+rw &quot;%1&quot;，并对其文件夹执行 chmod u+rwx），然后重新启动游戏。</translation>
    </message>
    <message>
        <source>Move %1 away or delete it; the game then makes a new one.</source>
        <translation>请移走或删除 %1；游戏随后会新建一个。</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A key or section of the settings file, in the language&apos;s quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>%1: the first few names; %2: how many more there are.</extracomment>
        <translation>%1 及另外 %2 项</translation>
    </message>
    <message>
        <source>Press OK to try again, or Cancel to give the entry up.</source>
        <translation>按“确定”重试，或按“取消”放弃这条记录。</translation>
    </message>
    <message>
        <source>Some values in the settings file %1 are damaged (they hold control characters the game never writes): %2. The game uses its defaults for them and replaces them when it next saves them.</source>
        <translation>设置文件 %1 中的部分值已损坏（含有游戏从不写入的控制字符）：%2。游戏对这些值使用默认设置，并会在下次保存时替换它们。</translation>
    </message>
    <message>
        <source>notes and duplicate lines</source>
        <translation>注释和重复的行</translation>
    </message>
    <message>
        <source>The settings file %1 would have grown past 1 MiB and could not have been read again. To keep your settings, highscores and statistics, the game left out entries that are not its own, the largest first: %2.</source>
        <translation>设置文件 %1 本会超过 1 MiB，之后将无法再读取。为了保住你的设置、高分榜和统计，游戏省略了不属于它的条目，从最大的开始：%2。</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New game</source>
        <extracomment>The toolbar&apos;s buttons, as a screen reader names them.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>认输</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <translation>得分：</translation>
    </message>
    <message>
        <source>I start a new game.</source>
        <extracomment>Tooltip of the new game button, said by the player.</extracomment>
        <translation>我要开始新游戏。</translation>
    </message>
    <message>
        <source>I give up.</source>
        <translation>我认输。</translation>
    </message>
    <message>
        <source>You want to give up a game before you started it?</source>
        <translation>还没开始就要认输吗？</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>我要休息一下。</translation>
    </message>
    <message>
        <source>You want to make a break and didn&apos;t begun yet?</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;make a break&quot;, &quot;didn&apos;t begun&quot;): it means &quot;You want to take a break before you have started?&quot;</extracomment>
        <translation>还没开始就要休息吗？</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>谁是高手？</translation>
    </message>
    <message>
        <source>I want to change something.</source>
        <translation>我想改点设置。</translation>
    </message>
    <message>
        <source>Who invented this game?</source>
        <translation>这个游戏是谁发明的？</translation>
    </message>
    <message>
        <source>I take a glimpse on the rules.</source>
        <extracomment>The game&apos;s own English, kept on purpose (&quot;a glimpse on&quot;): &quot;I look at the rules first.&quot;</extracomment>
        <translation>我先看看规则。</translation>
    </message>
    <message>
        <source>For now I have enough.</source>
        <translation>我先玩到这儿。</translation>
    </message>
    <message>
        <source>Zelvano - basic</source>
        <extracomment>The window&apos;s title names the skill level. The title says &quot;champion&quot;, the options page &quot;champions&quot;: both are the same top level.</extracomment>
        <translation>Zelvano - 入门</translation>
    </message>
    <message>
        <source>Zelvano - advanced</source>
        <translation>Zelvano - 进阶</translation>
    </message>
    <message>
        <source>Zelvano - master</source>
        <translation>Zelvano - 大师</translation>
    </message>
    <message>
        <source>Zelvano - champion</source>
        <translation>Zelvano - 冠军</translation>
    </message>
</context>
</TS>
