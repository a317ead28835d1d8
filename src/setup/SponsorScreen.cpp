// Screen 6: the sponsor offers, new money on every visit.

#include "setup/SponsorScreen.h"

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsStaff.h"
#include "setup/MainMenu.h"
#include "setup/SetupGlobals.h"
#include "setup/SetupWidgets.h"
#include "setup/SponsorRows.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Widget ids, by kind.
constexpr int kFirstMoneyLabel = 1;    // 1..6: the money of sponsors 1..6
// The ids match the order in which BuildSponsorScreen adds widgets: Avanti and AnnullaBig come
// before the choice buttons, and the six money labels before the "Scelto" labels. Reordering the
// builder means changing these constants.
constexpr int kFirstChoiceButton = 3;  // 3..8: sponsors 1..6
constexpr int kFirstChosenLabel = 7;   // 7..12: "Scelto" on sponsors 1..6

// Two columns of three: offers 1 to 3 on the left, 4 to 6 on the right.
constexpr int kOfferX[kSponsorOffers] = {435, 435, 435, 695, 695, 695};
constexpr int kOfferY[kSponsorOffers] = {240, 340, 440, 240, 340, 440};
// Scegli stands above the money, ending just right of it; "Scelto" ends a
// clear gap to the left of the button.
constexpr int kChooseLeft = -74;
// For offer 1 at (435, 240) the button stands at (361, 210), and "Scelto" ends at x = 361 - 14 =
// 347.
constexpr int kChooseTop = -30;
constexpr int kChosenGap = 14;

// The manager now choosing, and whether he has chosen. The flag drops back to false when the turn
// passes on, so Avanti stays blocked until the last one has signed.
int g_SponsorManager = 1;
bool g_SponsorChosen = false;

void ShowOfferMoney() {
  SponsorRow12 row;
  row.Open(
      "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, Gradimento1,"
      "Gradimento2, Gradimento3, Gradimento4,SoldiStop  FROM Sponsor WHERE (TipoSponsor<>3) ORDER BY "
      "IdSponsor");
  for (; !row.Eof(); row.MoveNext()) {
    // Only the six offers have a label.
    if (row.IdSponsor < 1 || row.IdSponsor > kSponsorOffers) continue;
    char money[40];
    // The row holds thousands, so 840 is shown as 840000 with its separators.
    FormatThousands(money, row.SoldiContratto * 1000.0, true);
    g_ScreenLayer->FindLabel(kFirstMoneyLabel + row.IdSponsor - 1)->text = money;
  }
}

}  // namespace

void BuildSponsorScreen() {
  const int first = NextManagerNeedingSponsor(0);
  // With no manager in need of a sponsor, slot 1 still gives the header bar somebody to show.
  g_SponsorManager = first != 0 ? first : 1;
  g_SponsorChosen = false;
  RefreshHeaderBar(g_SponsorManager);
  for (int k = 0; k < kSponsorOffers; ++k) {
    auto* money = new Label;
    money->Init(kOfferX[k], kOfferY[k], "Soldi", g_FontGood);
    money->SetAlignment(LabelAlignRight);
    g_ScreenLayer->AddLabel(money);
  }
  AddSetupButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi alla schermata successiva")
      ->onLeftClick = ConfirmSponsors;
  AddSetupButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
                 "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
  for (int k = 0; k < kSponsorOffers; ++k) {
    Button* choose = AddSetupButton("Graphics/Btn/Scegli_Blu.rvk", 82, 22, kOfferX[k] + kChooseLeft,
                                    kOfferY[k] + kChooseTop, "Scegli questo sponsor per la tua squadra");
    // The value passed to ChooseSponsor is the IdSponsor itself, 1 to 6.
    choose->userValue = k + 1;
    choose->onLeftClickValue = ChooseSponsor;
  }
  // The mark of a chosen offer, beside its button.
  for (int k = 0; k < kSponsorOffers; ++k) {
    auto* chosen = new Label;
    chosen->Init(kOfferX[k] + kChooseLeft - kChosenGap, kOfferY[k] + kChooseTop + 2, "Scelto",
                 g_FontHeadOrange);
    chosen->SetAlignment(LabelAlignRight);
    chosen->visible = false;
    g_ScreenLayer->AddLabel(chosen);
  }
  // RandomizeSponsorOffers leaves seeding to its caller. The new amounts have to be written before
  // ShowOfferMoney reads them back into labels that already exist.
  GameSeedFromClock();
  {
    DbTransaction transaction;
    RandomizeSponsorOffers();
  }
  ShowOfferMoney();
}

// Signs for the current manager and passes the turn on. The used button is disabled first, so the
// next manager cannot take the same offer.
void ChooseSponsor(int idSponsor) {
  if (idSponsor < 1 || idSponsor > kSponsorOffers) return;
  g_SponsorChosen = true;
  g_ScreenLayer->FindButton(kFirstChoiceButton + idSponsor - 1)->enabled = false;
  g_ScreenLayer->FindLabel(kFirstChosenLabel + idSponsor - 1)->visible = true;
  SignSponsor(idSponsor, g_SponsorManager);
  const int next = NextManagerNeedingSponsor(g_SponsorManager);
  if (next != 0) {
    g_SponsorManager = next;
    RefreshHeaderBar(next);
    g_SponsorChosen = false;
    return;
  }
  // Nobody is left to choose, so the remaining offers are closed too. g_SponsorChosen stays true,
  // which lets ConfirmSponsors go on.
  for (int k = 0; k < kSponsorOffers; ++k) g_ScreenLayer->FindButton(kFirstChoiceButton + k)->enabled = false;
}

void ConfirmSponsors() {
  if (!g_SponsorChosen) {
    g_MessageCallback = NoAction;
    g_MessageId = MsgChooseSponsor;
    return;
  }
  {
    DbTransaction transaction;
    CreateEuropeanGroups();
  }
  g_RequestedScreen = ScreenCupDraw;
}
