<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
    <context>
        <name>KeptGame</name>
        <message numerus="yes">
            <source>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</source>
            <extracomment>As above, and %n more kept games wait for the next starts.</extracomment>
            <translation>
                <numerusform>Your last game is back, paused: press P to go on. One more kept game comes back at the next start.</numerusform>
                <numerusform>Your last game is back, paused: press P to go on. %n more kept games come back at the next starts.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Spoken</name>
        <message numerus="yes">
            <source>stack %1, %n cards</source>
            <extracomment>A stack (%1, counted from the left) and how many cards it holds.</extracomment>
            <translation>
                <numerusform>stack %1, %n card</numerusform>
                <numerusform>stack %1, %n cards</numerusform>
            </translation>
        </message>
    </context>
</TS>