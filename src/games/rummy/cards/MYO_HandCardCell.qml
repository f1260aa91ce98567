import Ostrel.Rummy

// The place of one card in a group of the hand.
MYO_PlayerCardCell { width: 226; height: 320 }
