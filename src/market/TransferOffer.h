#pragma once
// An offer as it is passed around: up to three players requested, up to
// three offered in exchange (0 = empty slot) and the money offered.

struct TransferOffer {
  int RIC1 = 0;
  int RIC2 = 0;
  int RIC3 = 0;
  int OFF1 = 0;
  int OFF2 = 0;
  int OFF3 = 0;
  int OFFSoldi = 0;
};
