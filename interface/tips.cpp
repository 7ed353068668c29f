/*
 * Holds the game's tips and shows them one message box at a time. Tip_Text turns a 1-based tip
 * number into the box text. Show_Tips moves Sys->TipCount forward before each box, so the counter
 * always holds the tip last shown. The next call then starts at the tip after it. Show_Tips
 * returns only when the box reports its second button.
 */
#include "interface/tips.h"

#include <array>

#include "core/game_state.h"
#include "core/globals.h"
#include "interface/message_box.h"
#include "platform/input.h"

namespace {

// Must equal the number of strings in kTips: more strings than this would not compile. Both the
// range check in Tip_Text and the wrap in Show_Tips use this value, so adding a tip means raising
// it.
constexpr int kTipCount = 19;

// The tips' texts, trailing blanks included; "^", "&" and "*" colour the
// key words (attributes, skills and effects; keys and buttons; a status).
constexpr std::array<const char*, kTipCount> kTips{{
    "Le monde de Varn se joue au tour par tour. Rien ne se passe tant que vous n'effectuez pas une action. "
    "Apprenez à utiliser cela à votre avantage !      ",
    "Les torches accrochées aux murs peuvent être prises, ne vous retrouvez pas sans réserve !     ",
    "Cliquez sur l'Automap pour voir les endroits où vous pouvez vous rendre rapidement. Pour activer un "
    "emplacement, vous devez vous y rendre et toucher le marqueur local. Vous pourrez vous y rendre rapidement "
    "tant que vous n'êtes pas dans un donjon ou en présence d'ennemis.    ",
    "Le fait de porter une armure sans être compétent dans la catégorie vous offre une certaine protection "
    "physique, mais réduit votre précision de frappe et les bonus défensifs que vous avez pu acquérir grâce à "
    "la ^Dextérité et la ^Rapidité.          ",
    "Le &3eme bouton de la souris ou la touche &W verrouille la marche. Le personnage marchera dans la "
    "direction de la flèche jusqu'à appuyer sur une touche.       ",
    "Lorsque vous découvrez un objet verrouillé, toutes les clés de votre inventaire sont essayées sur la "
    "serrure. Si vous avez la bonne clé, la serrure s'ouvrira. Si vous avez des crochets dans votre "
    "inventaire, vous aurez la possibilité de la crocheter. ",
    "Maintenez la touche &Shift &gauche enfoncée tout en cliquant avec le bouton gauche de la souris sur un "
    "objet en surbrillance pour le briser. Vous pourriez ouvrir des coffres et des portes.",
    "Pour lancer un sort préparé à l'avance, vous pouvez cliquer avec le &bouton &droit de la souris sur la "
    "cible.                                                  ",
    "Le meilleur mage pourrait ne pas utiliser sa magie. Envisagez d'utiliser une compétence mineure en  "
    "mêlée lorsque votre magie fait défaut.   ",
    "Lorsque vous voyez *Silence dans la fenêtre Active, cela signifie qu'aucune créature ne peut vous "
    "entendre. Pour réduire la distance à laquelle les autres peuvent vous entendre, augmentez votre "
    "compétence ^Discrétion ou restez immobile en appuyant espace. ",
    "L'huile de démon est un outil polyvalent. vous pouvez blesser vos ennemis, créer des barrières de feu "
    "ou détruire des portes et des coffres !  ",
    "Pour vous débarrasser d'un objet, vous pouvez le déposer dans la fenêtre du jeu. Cependant, vous pouvez "
    "également conserver des objets en les plaçant dans des coffres. Ils seront en sécurité jusqu'à ce que "
    "vous reveniez les récupérer. ",
    "Frapper des objets use beaucoup vos armes. Chaque fois que vous frappez un objet, vous courez le risque "
    "de détruire votre arme, alors n'utilisez pas vos armes coûteuses pour cette tâche !              ",
    "Un sort ou une potion vous conférant ^Oeil ^de ^lynx vous permet de voir dans le noir sans produire de "
    "lumière. C'est parfait lorsque vous essayez d'être discret.    ",
    "Pour rendre ^Cache ^d'ombre plus efficace, restez près d'un mur ou dans un coin entouré de plusieurs "
    "murs ; cela augmentera l'effet de la compétence. Être entouré de nombreux arbres, surtout la nuit, "
    "augmentera également considérablement l'effet de la compétence.         ",
    "En plus de l'arme, les dégâts se calculent d'après votre maîtrise et vos attributs physiques. Les arcs "
    "utilisent la ^Dextérité et la ^Concentration, les armes de jet utilisent la ^Force et la ^Dextérité, "
    "les armes de mêlée utilisent la ^Force et la ^Rapidité.           ",
    "Les points de mana se régénèrent plus rapidement que les points de vie, mais si vous dépendez des sorts "
    "pour survivre, il est judicieux de garder quelques potions de mana à portée de main. ",
    "Appuyez sur &Tab pour afficher la grille tactique et mettre en évidence les ennemis cachés derrière des "
    "murs.     ",
    "Un interrupteur peut être actionné à distance en lui lançant quelque chose ou en lançant un sort capable "
    "d'endommager les objets. Cela revient à frapper, donc maintenez la touche &Maj gauche enfoncée pour le "
    "cibler.      ",
}};

}  // namespace

// Tips are numbered from 1, so tip n is kTips[n - 1]. Any number outside 1 to 19, such as 0 or 20,
// gives an empty string rather than reading past the array.
std::string Tip_Text(int n) {
    if (n < 1 || n > kTipCount) return {};
    // The prefix is joined in front of the raw tip, and its trailing blanks and colour marks go to
    // Message_Box unchanged.
    return std::string("Astuce : ||") + kTips[static_cast<std::size_t>(n - 1)];
}

void Show_Tips() {
    // Clears key presses already waiting, so they are not read as an answer to the first box.
    plat::Flush_Keys();
    for (;;) {
        // Steps to the next tip, wrapping at the end: 5 becomes 6, while 19 (or any larger count)
        // becomes 1. A count of 0 also becomes 1, so the first call with a fresh counter shows tip
        // 1.
        Sys->TipCount = Sys->TipCount >= kTipCount ? 1 : Sys->TipCount + 1;
        // Result 2 is the second label, "OK". Any other result, including "Suivant ", loops round
        // and shows the following tip.
        if (Message_Box(Tip_Text(Sys->TipCount), "Suivant ", "OK") == 2) return;
    }
}
