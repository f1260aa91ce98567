/** No bot ever comes to this table, so that a search can be seen to run out. */
export const NEVER_FILLS = 'pvp-20';
export const SEATS = { pvp: 2, multiplayer: 6 };

/** Game type, boot, least buy-in and pot limit. No two share a least buy-in, since a link names a table by it. */
const TABLE_TYPES = [
  ['pvp', 1, 50, 500],
  ['multiplayer', 1, 60, 600],
  ['pvp', 5, 250, 2500],
  ['multiplayer', 5, 300, 3000],
  ['pvp', 10, 500, 5000],
  ['multiplayer', 25, 1000, 10000],
  ['pvp', 20, 2000, 20000],
  ['multiplayer', 100, 5000, 50000],
].map(([gameType, boot, minimum, potLimit], index) => ({
  tableTypeId: `${gameType}-${boot}`,
  initialBetAmount: String(boot),
  minJoinAmount: String(minimum),
  potLimit: String(potLimit),
  gameType,
  userCount: String(60 - 7 * index),
}));

export const tableTypes = () => TABLE_TYPES.map((type) => ({ ...type }));

/** What travels in a request: the table type without its count, or with "0". */
export const bareType = ({ tableTypeId, initialBetAmount, minJoinAmount, potLimit, gameType }) => ({
  tableTypeId,
  initialBetAmount,
  minJoinAmount,
  potLimit,
  gameType,
});

export const HOW_TO_PLAY = {
  en: [
    'How to play Tresko',
    'Every player puts the boot into the pot and is dealt three cards. A fourth card lies face down in the middle, and belongs to everyone.',
    'On your turn, chaal to stay in, raise the stake, or pack. You may play blind, without looking; once you have seen your cards, your chaal is twice the stake until the common card is turned.',
    'The common card is turned once every player has had a turn. Your hand is the best three of your cards and the common card.',
    'With two players left, a seen player can ask for a show. With more, he can ask the player before him for a side show: the weaker hand packs.',
    'Three of a kind beats a straight flush, then a straight, a flush, a pair and the high card.',
  ],
  hi: [
    'त्रेस्को कैसे खेलें',
    'हर खिलाड़ी बूट की रक़म पॉट में डालता है और उसे तीन पत्ते मिलते हैं। चौथा पत्ता बीच में उल्टा रखा रहता है, और वह सबका है।',
    'अपनी बारी पर खेल में बने रहने के लिए चाल चलें, दाँव बढ़ाएँ या पैक करें। आप बिना देखे ब्लाइंड खेल सकते हैं; पत्ते देखने के बाद, साझा पत्ता खुलने तक आपकी चाल दाँव की दोगुनी होती है।',
    'हर खिलाड़ी की एक बारी हो जाने पर साझा पत्ता खुलता है। आपका हाथ आपके पत्तों और साझा पत्ते में से सबसे अच्छे तीन पत्ते हैं।',
    'दो खिलाड़ी बचें तो पत्ते देख चुका खिलाड़ी शो माँग सकता है। ज़्यादा हों तो वह अपने से पहले वाले खिलाड़ी से साइड शो माँग सकता है: कमज़ोर हाथ पैक हो जाता है।',
    'तीन एक जैसे पत्ते स्ट्रेट फ़्लश से ऊपर हैं, फिर स्ट्रेट, फ़्लश, जोड़ी और सबसे ऊँचा पत्ता।',
  ],
};

export const configuration = (origin) => ({
  underMaintenance: false,
  onlineUsersCount: {
    isUserCountEnabled: true,
    totalUserCountOffset: 0,
    tableUserCountVariance: 0,
    tableUserCountOffsets: {},
  },
  messages: [
    'Hello!',
    'Good luck!',
    'Well played!',
    'Nice hand!',
    'Pack it in!',
    'Play fast!',
    'So close!',
    'Good game!',
  ],
  learnings: Object.entries(HOW_TO_PLAY).map(([language, [title]]) => ({
    title,
    url: `${origin}/pages/tresko/rules/${language}`,
    type: 'web',
    tag: 'pro,base',
  })),
  tables: tableTypes(),
  assets: { banners: [], bundles: [], jsons: [] },
});
