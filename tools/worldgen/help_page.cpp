// help_page: the text of the help page; it grows with the game, one section per thing the
// player can already do.
#include "help_page.h"

#include <string_view>

namespace {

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

<h2>操作</h2>
<p>　　开场画面：<kbd>Enter</kbd>、<kbd>空格</kbd> 或鼠标单击跳过。<br>
　　任何时候按 <kbd>Esc</kbd>，游戏会问你是否退出江湖。</p>

<h2>武功、物品与买卖</h2>
<p>　　武功心法、刀剑药石、店铺买卖与同道交易诸事，待江湖展开之时，再于此页一一道来。</p>

<p style="text-align:center">—— 祝少侠一路顺风，扬名立万 ——</p>
</body>
</html>
)";

}  // namespace

std::vector<uint8_t> MakeHelpPage() {
  return std::vector<uint8_t>(HelpPage.begin(), HelpPage.end());
}
