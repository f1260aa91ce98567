import { RULES } from './game.js';

/** A title and its paragraphs, by language. */
export const HOW_TO_PLAY = {
  en: [
    'How to play the mega tournament',
    'Buy an entry and play Ludo alone against a budget of moves. Every entry is a game of its own, and your best counts on the leaderboard.',
    `Roll, and move one of your four pawns out of the base with a six, round the board and home. Each step is a point. A pawn that comes home earns ${RULES.homeBonus} more, and knocking out another colour's pawn ${RULES.killBonus}.`,
    'Each pawn moved uses a move, and so does a turn in which no die can be used. A knock-out or a pawn that comes home gives its move back. A six lets you roll again, up to three dice.',
    `Bring all four home before the moves run out and each move left is worth ${RULES.pointsPerRemainingMove} points. A skipped or missed turn costs one of your three lives.`,
    'When the tournament ends, the prizes go to the ranks of the prize table.',
  ],
  hi: [
    'मेगा टूर्नामेंट कैसे खेलें',
    'एंट्री ख़रीदें और तय चालों में अकेले लूडो खेलें। हर एंट्री एक अलग गेम है, और लीडरबोर्ड पर आपका सबसे अच्छा स्कोर गिना जाता है।',
    `पासा फेंकें, छक्के पर गोटी बाहर निकालें, बोर्ड का चक्कर लगवाएँ और घर पहुँचाएँ। हर क़दम का एक अंक है। घर पहुँची गोटी पर ${RULES.homeBonus} और दूसरे रंग की गोटी काटने पर ${RULES.killBonus} अंक और मिलते हैं।`,
    'हर चली गई गोटी एक चाल लेती है, और वह बारी भी जिसमें कोई पासा काम न आए। गोटी काटने या घर पहुँचाने पर चाल वापस मिलती है। छक्के पर फिर पासा मिलता है, तीन पासों तक।',
    `चालें ख़त्म होने से पहले चारों गोटियाँ घर पहुँचा दें, तो बची हर चाल के ${RULES.pointsPerRemainingMove} अंक मिलते हैं। बारी छोड़ने या चूकने पर तीन में से एक लाइफ़ जाती है।`,
    'टूर्नामेंट ख़त्म होने पर इनाम तालिका के रैंकों को इनाम मिलते हैं।',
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
  learnings: Object.entries(HOW_TO_PLAY).map(([language, [title]]) => ({
    title,
    url: `${origin}/pages/megatournament/rules/${language}`,
    type: 'web',
    tag: 'pro,base',
  })),
  assets: { banners: [], bundles: [], jsons: [] },
  shareOneLink: 'osg://ZizeDureVuzavorive',
});
