// help_page: the text of the help page; it grows with the game, one section per thing the
// player can already do.
#include "help_page.h"

#include <string_view>

namespace {

// A raw string literal, so the HTML's quotes and backslashes need no escaping. The page runs from
// "<!DOCTYPE" to the newline after "</html>", and it must never contain the two characters ) and "
// together, which would end the literal. The full-width spaces at the start of paragraphs are part
// of the text.
constexpr std::string_view HelpPage = R"(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>侠影江湖 · 游戏帮助</title>
<style>
body { background: #f3ead6; color: #2a1e18; font-family: serif; line-height: 1.8;
       max-width: 44em; margin: 2em auto; padding: 0 1em; }
h1 { text-align: center; color: #8c1c1c; letter-spacing: 0.3em; }
h2 { color: #6a3a1a; border-bottom: 1px solid #b89a6a; }
kbd { border: 1px solid #8a7050; border-radius: 3px; padding: 0 0.3em; background: #fffaf0; }
</style>
</head>
<body>
<h1>侠影江湖</h1>
<p>　　江湖路远，刀光剑影。少侠初入此间，且先读罢这一页，再提剑上路不迟。</p>

<h2>初入江湖</h2>
<p>　　开场两幅画面淡入淡出之时，按 <kbd>Enter</kbd>、<kbd>空格</kbd> 或单击鼠标，即可跳过，直入主菜单。</p>
<p>　　在主菜单中写下侠客的名号（须用汉字），择定门派，点“登记”，一位新侠客便在名册中留名。
选中名册中的侠客，点“故事继续”，再选定难度，便可踏入江湖。</p>

<h2>三大门派</h2>
<p><b>战士</b>　　体魄强健，攻击凌厉，能负重物，近身搏杀所向披靡，最宜初学者。</p>
<p><b>道士</b>　　介乎战士与法师之间，善于调养自身、固守防御，亦能习得自动攻击与广域之术，乃多面之才。</p>
<p><b>法师</b>　　法力深厚，远攻制敌，然体力单薄，不堪重负，稍有不慎便会殒命，宜于老手。</p>

<h2>专家模式</h2>
<p>　　登记时勾选“专家模式”，则敌人体力更盛，死后的损失更重，名册中注明“专家”。
此路艰险，非身经百战者莫轻试。</p>

<h2>难度</h2>
<p>　　“普通”随时可选；通关一次之后开启“困难”，以“困难”再通关一次则开启“地狱”。
侠客的等级、物品与金钱都会保留，故事则从头再来。</p>

<h2>操作</h2>
<p>　　开场画面：<kbd>Enter</kbd>、<kbd>空格</kbd> 或鼠标单击跳过。</p>
<p>　　<b>行走</b>　　在游戏画面上按住鼠标左键：光标紧挨着侠客时慢步走去，远处则快步奔跑。
也可按 <kbd>W</kbd> <kbd>A</kbd> <kbd>S</kbd> <kbd>D</kbd> 奔跑，两键同按可斜行。
按 <kbd>R</kbd> 则一直朝光标奔去，松开鼠标方止。</p>
<p>　　<b>出手</b>　　光标落在身旁的怪物身上按左键，即挥刀相向；按住 <kbd>Shift</kbd> 再点左键，原地朝光标出招。</p>
<p>　　<b>面板</b>　　<kbd>U</kbd> 属性、<kbd>I</kbd> 背包、<kbd>O</kbd> 武功，画面下方的“属”“包”“技”按钮亦同；
再按一次即合上。属性页中的“+”可用属性点加强攻击、魔法、防御与魔防。</p>
<p>　　<b>系统</b>　　<kbd>P</kbd> 或“系”按钮打开系统菜单，其间游戏暂停：可开关音效、小地图等选项，
“游戏存档”保存进度，“放弃退出”离开江湖。</p>
<p>　　<b>快捷键</b>　　<kbd>F1</kbd>～<kbd>F8</kbd> 选用绑定的武功；<kbd>1</kbd>～<kbd>6</kbd> 使用快捷栏中的物品
（背包里若有同名之物，先用背包里的）。按住 <kbd>Tab</kbd> 可看地上物品的名字。</p>
<p>　　<b>截图</b>　　<kbd>F9</kbd> 将画面存入游戏目录下的 Pic 文件夹。</p>
<p>　　任何时候按 <kbd>Esc</kbd>，游戏会问你是否退出江湖；退出前别忘了存档。</p>

<h2>城镇与回城点</h2>
<p>　　走入城门、洞口等传送之处，便会去往另一处地图。每回继续故事，侠客都从回城点启程——
那是最近一座到过的城镇，而非上次存档时所站之处。</p>

<h2>武功、物品与买卖</h2>
<p>　　三门武功各成一脉：近身的剑术、调养与召唤的道法、远攻的法术，前一式修到二级，方可学下一式。
刀剑药石、店铺买卖与同道交易诸事，待江湖展开之时，再于此页一一道来。</p>

<p style="text-align:center">—— 祝少侠一路顺风，扬名立万 ——</p>
</body>
</html>
)";

}  // namespace

// Copies the literal's bytes into a fresh vector, with no terminating NUL, since the string_view's
// size excludes it. Being a compile-time constant, the result is byte-for-byte the same every run.
std::vector<uint8_t> MakeHelpPage() {
  return std::vector<uint8_t>(HelpPage.begin(), HelpPage.end());
}
