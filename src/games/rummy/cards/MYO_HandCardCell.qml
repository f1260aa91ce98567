import Ostrel.Rummy

// The place of one card in a group of the hand. A card dragged over its neighbour swaps with it only while the
// neighbour's cell lies inside the card, so the cell is well narrower than the card: with a scaled window a pointer
// moves some units at each step and would miss a narrow margin.
MYO_PlayerCardCell { width: 196; height: 320 }
