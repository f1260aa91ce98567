/** The share of the losers' points that the house keeps. */
export const COMMISSION = 0.1;
/** No bot comes to a table of this type, so that a search can be seen to run out. */
export const NEVER_FILLS = 'point-2-0.25';
/** A new player's play money does not cover its fee of 800. */
export const TOO_DEAR = 'point-6-10';

const TABLE_TYPES = [
  [2, '0.05'],
  [6, '0.05'],
  [2, '0.1'],
  [6, '0.25'],
  [2, '0.25'],
  [2, '0.5'],
  [6, '1'],
  [2, '2'],
  [6, '5'],
  [6, '10'],
].map(([maxPlayer, pointValue], index) => ({
  tableTypeId: `point-${maxPlayer}-${pointValue}`,
  variation: 'point',
  // The client shows the text as sent, so every type sends one form.
  pointValue: Number(pointValue).toFixed(2),
  maxPlayer,
  matchingTime: 30,
  userCount: String(60 - 5 * index),
}));

/** A title and its paragraphs, by language. */
export const HOW_TO_PLAY = {
  en: [
    'How to play Rummy',
    'Each player gets 13 cards. Arrange them into sequences and sets, then declare.',
    'A sequence is three or more cards of one suit in a row; the ace goes below the two or above the king. A pure sequence has no joker; an impure one uses jokers in place of missing cards. A set is three or more cards of one value in different suits.',
    'To declare you need at least two sequences, one of them pure, and every card in a valid group.',
    'On your turn draw a card from the closed deck or the open pile, then discard one. Put your last card on the finish slot to declare.',
    'The printed jokers and every card of the wild card’s value stand in for any card.',
    'Points: cards 2 to 9 count their value; tens, faces and aces count 10; jokers count nothing. Dropping costs 20 points before your first draw and 40 after. A wrong declaration costs 80. Nobody loses more than 80 points.',
    'Losers pay their points times the point value; the winner takes it all, less the platform’s share.',
  ],
  hi: [
    'रमी कैसे खेलें',
    'हर खिलाड़ी को 13 पत्ते मिलते हैं। उन्हें सीक्वेंस और सेट में जमाएँ, फिर डिक्लेयर करें।',
    'सीक्वेंस एक ही रंग के लगातार तीन या ज़्यादा पत्ते हैं; इक्का दुक्की से नीचे या बादशाह से ऊपर लगता है। प्योर सीक्वेंस में जोकर नहीं होता; इम्प्योर में जोकर किसी छूटे पत्ते की जगह लेता है। सेट एक ही अंक के अलग-अलग रंगों के तीन या ज़्यादा पत्ते हैं।',
    'डिक्लेयर के लिए कम से कम दो सीक्वेंस चाहिए, उनमें एक प्योर, और हर पत्ता किसी सही ग्रुप में हो।',
    'अपनी बारी में बंद गड्डी या खुले ढेर से एक पत्ता उठाएँ, फिर एक पत्ता फेंकें। डिक्लेयर करने के लिए आख़िरी पत्ता फ़िनिश की जगह पर रखें।',
    'छपे जोकर और वाइल्ड कार्ड के अंक वाले सभी पत्ते किसी भी पत्ते की जगह ले सकते हैं।',
    'अंक: 2 से 9 तक के पत्ते अपने अंक गिनते हैं; दहला, तस्वीर वाले पत्ते और इक्का 10; जोकर कुछ नहीं। पहली बार पत्ता उठाने से पहले ड्रॉप करने पर 20 अंक लगते हैं, बाद में 40। ग़लत डिक्लेयर पर 80। किसी के 80 से ज़्यादा अंक नहीं कटते।',
    'हारने वाले अपने अंकों को पॉइंट वैल्यू से गुणा करके चुकाते हैं; जीतने वाले को प्लेटफ़ॉर्म का हिस्सा घटाकर पूरी रक़म मिलती है।',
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
  messages: ['Hello!', 'Good luck!', 'Well played!', 'Nice cards!', 'Oh no!', 'Play fast!', 'So close!', 'Good game!'],
  learnings: Object.entries(HOW_TO_PLAY).map(([language, [title]]) => ({
    title,
    url: `${origin}/pages/rummy/rules/${language}`,
    type: 'web',
    tag: 'pro,base',
  })),
  tables: TABLE_TYPES,
  assets: { banners: [], bundles: [], jsons: [] },
});
