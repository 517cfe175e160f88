<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
</TS>
