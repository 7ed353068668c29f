// The character editor's texts: the help shown under the panel for each
// region and skill, the leaving checks, the questions and the status line.
// The texts are the game's own; their blanks (inner and trailing) and their
// spelling are part of them. Help markup: "&" attribute words, "*" skill
// words, "^" key terms, "#" warnings, "$" instructions.
#include "interface/character_editor_text.h"

// Holds only constant strings: a 58-slot help table, then named messages and a 6-slot preset table
// in editor_text. The help slots follow the numbered comments: 1–5 origins, 6–10 characters
// (beliefs), 11–15 classes, 16–23 attributes, 24 sex, 25–33 editor controls and headings, and
// 34–57 skills. Slot 0 is empty, so those numbers serve directly as indices. The array size must
// match the number of initializers: one string too many fails to compile, and one too few leaves a
// null pointer in the last slot.
const std::array<const char*, 58> Editor_Help_Text = {
    "",
    // 1
    "Les gens des ^Hautes-Terres grandissent sur les plateaux venteux du nord, entre "
    "bergeries et tours de guet. Ils y gagnent +2 en &Endurance et +1 en "
    "&Concentration. ",
    // 2
    "Le ^Val-Brumeux est une vallée de rivières et de brumes où l'on apprend tôt à "
    "courir les gués. Ses enfants gagnent +2 en &Vitesse et +1 en &Force. ",
    // 3
    "Les villages de ^Sylvebrune vivent à l'ombre de la grande forêt, de chasse et de "
    "cueillette. Ils y gagnent +2 en &Perception et +1 en &Sagesse. ",
    // 4
    "^Port-Ombre, ville de quais et de ruelles, forme des gens patients et adroits. "
    "Ses enfants gagnent +2 en &Concentration et +1 en &Dextérité. ",
    // 5
    "^Clerval, cité des archives et des cloîtres, forme les esprits curieux. Ses gens "
    "gagnent +2 en &Sagesse et +1 en &Intelligence. ",
    // 6
    "^L'Athéiste ne croit en aucun dieu. Les malédictions glissent sur lui, mais les "
    "temples ne le soignent pas et la bénédiction ne le touche pas : #il devra "
    "compter sur les potions. ",
    // 7
    "Le ^Druide vit en accord avec la nature. Au grand air, il récupère vie et mana "
    "bien plus vite ; #sous terre et entre quatre murs, plus lentement. ",
    // 8
    "Le ^Vertueux suit la voie des dieux bienveillants. Il connaît dès le départ le "
    "sort *Bénir et sait le lancer sans formation. Sa foi le protège mieux des "
    "malédictions. ",
    // 9
    "Le ^Nefarious sert des puissances obscures. Au combat il frappe parfois avec une "
    "sauvagerie qui double ses dégâts, mais #les temples refusent de le soigner. ",
    // 10
    "^L'Agnostic ne se prononce pas sur les dieux. Il n'en tire ni avantage ni "
    "inconvénient : sa voie reste ouverte. ",
    // 11
    "Le ^Soldat a appris le métier des armes dans les compagnies franches. Il "
    "commence avec un point en *Arme d'épée et trouve une épée courte au départ. ",
    // 12
    "Le ^Paria vit en marge des lois, de ruse et d'adresse. Il commence avec un point "
    "en *Ouverture et trouve trois crochets au départ. ",
    // 13
    "Le ^Magicien a étudié les forces des éléments. Il commence avec un point en "
    "*Magie élémentaire et trouve un parchemin de flammes au départ. ",
    // 14
    "Le ^Prêtre sert un temple et veille sur les siens. Il commence avec un point en "
    "*Magie divine et trouve un parchemin de prière au départ. ",
    // 15
    "^L'Archer a grandi dans les bois, l'arc à la main. Il commence avec un point en "
    "*Arme de tir et trouve un arc court et quarante flèches au départ. ",
    // 16
    "La &Force donne la puissance des coups au corps à corps et des armes de jet, une "
    "part des points de vie et la résistance aux poisons. ",
    // 17
    "La &Dextérité donne la précision des coups et des tirs, une part de l'armure "
    "naturelle et l'adresse des armes de jet. ",
    // 18
    "&L'Endurance donne l'essentiel des points de vie, leur retour plus rapide et une "
    "part de toutes les résistances. ",
    // 19
    "La &Vitesse donne la vivacité des coups au corps à corps et une part de l'armure "
    "naturelle : un corps rapide évite les coups. ",
    // 20
    "&L'Intelligence donne une part du mana et la résistance aux éléments. Elle sert "
    "l'étude des sorts. ",
    // 21
    "La &Sagesse donne la résistance aux maladies et, pour les prêtres et les "
    "archers, le mana gagné à chaque niveau. ",
    // 22
    "La &Perception donne l'essentiel du mana, son retour plus rapide et la "
    "résistance à la magie. ",
    // 23
    "La &Concentration donne la précision des coups et l'adresse au tir à l'arc. ",
    // 24
    "Le héros de cette histoire est un homme : ce trait ne peut pas être changé. ",
    // 25
    "C'est le nombre de points d'attribut restants qui peuvent être répartis "
    "ci-dessous. Cliquez sur les flèches haut ou bas à côté de l'attribut pour "
    "ajouter ou retirer des points. Vous ne pouvez pas réduire le score d'un attribut "
    "en dessous du score de base obtenu.   ",
    // 26
    "C'est le nombre de points de compétence restants pouvant être utilisés pour les "
    "améliorer. Vous pouvez ''acheter'' de nouvelles compétences pour 3 points "
    "chacune, ou améliorer chacune de vos compétences connues existantes au niveau "
    "supérieur pour 1 point chacune.        ",
    // 27
    "^L'origine de votre personnage lui confère certains bonus en fonction de sa "
    "région de naissance.  ",
    // 28
    "Le ^Caratère de votre personnage décrit son système de croyances fondamentales, "
    "qui lui confère des avantages et inconvénients. ",
    // 29
    "La ^Classe détermine les compétences de base, ses centres d'intérêt et son mode "
    "de vie. Elle ne limite pas son développement. Votre personnage peut évoluer "
    "comme vous le souhaitez et maîtriser n'importe quelle combinaison de "
    "compétences. Le choix d'une classe lui confère une compétence prédéterminée pour "
    "commencer.   ",
    // 30
    "Le titre de votre personnage est généré automatiquement en fonction de vos choix "
    "^Caractère et ^Classe. Le titre est une étiquette qui n'affecte en rien le "
    "développement du personnage.  ",
    // 31
    "$Cliquez sur les dés relance vos attributs de base. Chaque lancer produit un "
    "nombre aléatoire entre 7 et 14. #Remarque : cela réinitialisera le personnage et "
    "annulera toutes les anciennes modifications.   ",
    // 32
    "$Cliquez sur SUIVANT pour sélectionner un autre portrait du personnage. Un "
    "portrait personnalisé est un fichier PNG de 60 $x 60 $pixels nommé $mypic.png "
    "dans le répertoire d'installation du jeu. Le jeu l'ajoutera alors à la liste de "
    "sélection des portraits.      ",
    // 33
    "$Clic gauche pour attribuer des points. Clic droit pour récupérer les points "
    "précédents de cette session.  ",
    // 34
    "La *Chimie permet de mélanger réactifs et ingrédients pour créer des potions. "
    "Elle va de pair avec &l'Intelligence. ",
    // 35
    "La *Magie divine permet de lancer les sorts des dieux : soins, bénédictions, "
    "protections. Elle va de pair avec la &Sagesse. ",
    // 36
    "La *Magie élémentaire permet de lancer les sorts du feu, du froid et de l'air. "
    "Elle va de pair avec &l'Intelligence et la &Concentration. ",
    // 37
    "La *Protection légère permet de porter sans gêne les armures de cuir. Elle va de "
    "pair avec la &Dextérité. ",
    // 38
    "La *Protection lourde permet de porter sans gêne les cottes de mailles et les "
    "plaques. Elle va de pair avec la &Force et &l'Endurance. ",
    // 39
    "Le *Bouclier permet de parer les coups avec un écu. Il va de pair avec la "
    "&Force. ",
    // 40
    "La *Cartographie dessine une carte plus riche des lieux visités. Elle va de pair "
    "avec la &Perception. ",
    // 41
    "*Parer permet de détourner les coups avec son arme. Va de pair avec la "
    "&Dextérité et la &Vitesse. ",
    // 42
    "*Cache d'ombre permet de se fondre dans l'ombre près des murs et des arbres. Va "
    "de pair avec la &Dextérité. ",
    // 43
    "Le *Lore permet de reconnaître les objets magiques et leurs pouvoirs. Il va de "
    "pair avec &l'Intelligence. ",
    // 44
    "La *Méditation hâte le retour du mana et renforce la résistance aux éléments et "
    "à la magie. Elle va de pair avec la &Concentration. ",
    // 45
    "Le *Négoce obtient de meilleurs prix chez les marchands. Il va de pair avec "
    "&l'Intelligence. ",
    // 46
    "La *Discrétion permet de se déplacer sans être entendu. Elle va de pair avec la "
    "&Dextérité. ",
    // 47
    "*L'Ouverture permet de crocheter les serrures. Elle va de pair avec la "
    "&Dextérité. ",
    // 48
    "La *Manipulation permet de désarmer les pièges. Elle va de pair avec la "
    "&Dextérité et la &Concentration. ",
    // 49
    "La *Détection permet de repérer les pièges et les ennemis cachés. Elle va de "
    "pair avec la &Perception. ",
    // 50
    "La *Survie hâte le retour des points de vie et renforce la résistance aux "
    "poisons et aux maladies. Elle va de pair avec &l'Endurance. ",
    // 51
    "Le combat *À mains nues donne des coups plus forts et plus sûrs sans arme. Il va "
    "de pair avec la &Force et la &Vitesse. ",
    // 52
    "*L'Arme contondante est l'art des gourdins, masses et marteaux. Elle va de pair "
    "avec la &Force. ",
    // 53
    "*L'Arme de tir est l'art de l'arc. Elle va de pair avec la &Dextérité et la "
    "&Concentration. ",
    // 54
    "*L'Arme tranchante est l'art des haches et des faux. Elle va de pair avec la "
    "&Force. ",
    // 55
    "*L'Arme à lame courte est l'art des dagues et des stylets. Elle va de pair avec "
    "la &Dextérité. ",
    // 56
    "*L'Arme d'épée est l'art des épées. Elle va de pair avec la &Force et la "
    "&Vitesse. ",
    // 57
    "*L'Arme à lancer est l'art des dards, des fléchettes et des javelots. Elle va de "
    "pair avec la &Force et la &Dextérité. ",
};

namespace editor_text {

// Shown when a mypic.png portrait exists but is rejected for its size. The 60x60 figure also
// appears in help slot 32, so a change to the accepted portrait size must update both texts.
const char* const Mypic_Refused =
    "Un portrait ^mypic.png a été trouvé, mais ne peut pas être utilisé car la taille "
    "de l'image est incorrecte. Une dimention de 60x60 pixels est nécessaire.   ";
// Refusal for removing a skill that comes with the chosen class; it tells the player to change the
// class instead. It is a single literal with no markup.
const char* const Class_Skill_Kept =
    "Vous ne pouvez pas supprimer cette compétence de classe, Veuillez modifier sa classification.";
// Leaving check for when a class change has left more points spent than are available. It asks the
// player to sell skills back until exactly 0 points remain, not merely until the count stops being
// negative.
const char* const Check_Over_Spent =
    "Comme vous avez changé la classe ^après l'attribution des points supplémentaires "
    "à sa classe, vous avez dépassé votre nombre de points disponibles. Vous devez "
    "^revendre des compétences afin que le nombre de points de compétence disponibles "
    "soit égal à 0  ";
// The three missing-choice checks follow the panel's order: origin, character, class. Each marks
// the missing field with ^, as help slots 27–29 do.
const char* const Check_No_Origin =
    "Choisissez ^l'Origine du personnage avant de continuer.";
const char* const Check_No_Faith =
    "Choisissez le ^Caractère du personnage avant de continuer.";
const char* const Check_No_Class =
    "YChoisissez la ^Classe du personnage avant de continuer.";
// Name check; unlike the three checks above, it has no ^ term, and it ends in three blanks that
// belong to the text.
const char* const Check_No_Name =
    "Entrez le nom de votre personnage avant de continuer.   ";
// The two leftover checks offer a choice rather than blocking. &Back and &Sauver are the two
// button words, and Sauver keeps the unspent points for the next level. The two texts differ only
// in their ^ word and their trailing blanks.
const char* const Check_Skills_Left =
    "Il reste encore des ^Compétences à distribuer. Appuyez sur &Back pour revenir à "
    "l'éditeur ou sur &Sauver pour continuer et les distribuer au prochain niveau. ";
// Split over three literals; the last holds only blanks, so the text ends in seven spaces after
// the period.
const char* const Check_Attributes_Left =
    "Il reste encore des ^Attributs à distribuer. Appuyez sur &Back pour revenir à "
    "l'éditeur ou sur &Sauver pour continuer et les distribuer au prochain niveau.    "
    "   ";
// Yes/no questions, one for leaving the editor and one for cancelling back to the main menu;
// neither carries markup.
const char* const Leave_Question =
    "Quitter l'éditeur de personnage ?";
const char* const Cancel_Question =
    "Annuler et revenir au menu principal ?";
// Starts with a blank and has no subject, so it reads as the middle of a sentence: a name belongs
// before it and the gained amount after it.
const char* const Gain_Hit_Points =
    " a augmenté ses points de vie maximum de ";
// Begins with a period and a blank, so it closes the hit-point sentence after its number and then
// awaits the mana amount. Read together as name + first text + 4 + this text + 2, they give "… a
// augmenté ses points de vie maximum de 4. Votre mana maximum a augmenté de 2".
const char* const Gain_Mana =
    ". Votre mana maximum a augmenté de ";
// The header word and a dash padded with blanks on both sides, kept as separate strings so that
// other text can go between or after them.
const char* const Level_Header =
    "Niveau";
const char* const Level_Header_Dash =
    " - ";
// Numbered level-up hints. Item 1) ends in five trailing blanks, and the second string holds both
// 2) and 3), separated by two blanks, so three steps live in two strings.
const char* const Level_Help_1 =
    "1) Vous ne pouvez apporter aucune modification à votre personnage pendant que "
    "vous gagnez des niveaux.     ";
const char* const Level_Help_2 =
    "2) Répartissez vos points disponibles, ou en conservez pour votre prochain "
    "niveau.  3) Appuyez la flèche verte pour continuer. ";
// Status-line hint naming F12 for help; F1–F5 belong to the preset texts at the end.
const char* const Status_Help =
    "Appuyez F12 pour afficher une Aide";
// Refusals for changing a character that already exists: one general, one about traits fixed at
// creation.
const char* const Status_Established =
    "Impossible de changer un personnage établi.";
const char* const Status_Traits_Fixed =
    "Vous ne pouvez pas modifier ces traits une fois que le personnage a été créé";
// Status text for a skill whose cost exceeds the remaining points, e.g. 2 points left against the
// 3-point purchase price.
const char* const Status_Too_Few_Points =
    "Vous n'avez pas assez de points disponibles pour cette compétence   ";
// The 3-point purchase price repeats the figure in help slot 26, so a price change must update
// both; the trailing blanks are part of the text.
const char* const Status_Buy =
    "Acheter pour 3 points.          ";
// Cap message: by its wording, a skill may rise by at most 5 points within one level.
const char* const Status_Five_A_Level =
    "La compétence ne peut augmenter de plus de 5 points par niveau.   ";
// Together with Status_Improve_Price, this brackets a level number: "Améliore ce trait au niveau "
// + 4 + " pour 1 pt. " reads "… niveau 4 pour 1 pt. ". The 1-point cost matches help slot 26.
const char* const Status_Improve =
    "Améliore ce trait au niveau ";
const char* const Status_Improve_Price =
    " pour 1 pt. ";
// Ends with a blank and no period, unlike most of the other status texts.
const char* const Status_No_Points =
    "Vous n'avez plus de points de compétence ";
// Slot 0 is empty, so slot n names key Fn, from F1 Guerrier to F5 Forestier. The size 6 must stay
// one more than the number of presets, or the table gets null slots or fails to compile.
const std::array<const char*, 6> Status_Preset = {
    "",
    "Appuyez F1 pour démarrer avec un Guerrier prédéfini",
    "Appuyez F2 pour démarrer avec un Rebelle prédéfini",
    "Appuyez F3 pour démarrer avec un Magicien prédéfini",
    "Appuyez F4 pour démarrer avec un Guérisseur prédéfini",
    "Appuyez F5 pour démarrer avec un Forestier prédéfini",
};

}  // namespace editor_text
