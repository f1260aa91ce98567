/** The part of the fees that is paid out as prizes. */
export const PAYOUT = 0.9;
/** No bot ever comes to this table, so that a search can be seen to run out. */
export const NEVER_FILLS = 'classic-2-200';

const FREE_TABLE_PRIZE = '1';

/** Mode, players and fee. An invitation names a table by mode and fee, so no two share both. */
const TABLE_TYPES = [
  ['classic', 2, 0],
  ['quick', 2, 5],
  ['classic', 2, 10],
  ['furious4', 4, 10],
  ['quick', 4, 20],
  ['classic', 4, 25],
  ['furious4', 2, 25],
  ['quick', 2, 50],
  ['classic', 2, 100],
  ['furious4', 4, 150],
  ['classic', 2, 200],
  ['quick', 2, 250],
  ['classic', 4, 1000],
].map(([tableType, maxPlayer, fee], index) => {
  const prizes = [2, 3, 4].slice(0, maxPlayer - 1).map((players) => String(Math.round(fee * players * PAYOUT)));
  return {
    tableTypeId: `${tableType}-${maxPlayer}-${fee}`,
    tableType,
    amount: String(fee),
    maxPlayer,
    winnings: fee > 0 ? prizes : [FREE_TABLE_PRIZE],
    userCount: String(40 - 3 * index),
  };
});

const LINK_NAMES = {
  classic: 'Ludo_Classic/Classic',
  quick: 'Ludo_Quick/Quick',
  furious4: 'Ludo_Furious/Furious4',
};

export const invitationTo = ({ tableType, amount }) => `osg://Ludo/${LINK_NAMES[tableType]}Join=${amount}`;

/** A title and its paragraphs, by language. */
export const HOW_TO_PLAY = {
  en: [
    'How to play Ludo',
    'Roll the die and move a pawn clockwise round the board, up your own column and into the centre. The last step needs the exact number.',
    'A six, a kill and a pawn that comes home each give another roll. Three sixes in a row end your turn.',
    'Land on a lone pawn of an opponent to send it back. Start cells, stars and pairs are safe.',
    'Classic: bring four pawns home. Quick: bring two. Furious and tournaments: have the most points when time is up. Each step is a point, and a pawn at home counts double.',
    'A missed or skipped turn costs one of your three lives.',
  ],
  hi: [
    'लूडो कैसे खेलें',
    'पासा फेंकें और गोटी को बोर्ड का चक्कर लगवाकर अपने रंग के रास्ते से घर पहुँचाएँ। आख़िरी चाल के लिए ठीक उतना ही अंक चाहिए।',
    'छक्का आने, गोटी काटने या गोटी घर पहुँचने पर पासा फिर मिलता है। लगातार तीन छक्कों पर बारी ख़त्म हो जाती है।',
    'विरोधी की अकेली गोटी पर पहुँचकर उसे काटें। शुरुआती खाने, सितारे और जोड़ी सुरक्षित हैं।',
    'क्लासिक: चारों गोटियाँ घर पहुँचाएँ। क्विक: दो गोटियाँ। फ़्यूरियस और टूर्नामेंट: समय ख़त्म होने पर सबसे ज़्यादा अंक वाला जीतता है। हर क़दम का एक अंक है, और घर पहुँची गोटी के दोगुने।',
    'बारी चूकने या छोड़ने पर तीन में से एक लाइफ़ जाती है।',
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
  messages: ['Hello!', 'Good luck!', 'Well played!', 'Nice move!', 'Oh no!', 'Play fast!', 'So close!', 'Good game!'],
  learnings: Object.entries(HOW_TO_PLAY).map(([language, [title]]) => ({
    title,
    url: `${origin}/pages/ludo/rules/${language}`,
    type: 'web',
    tag: 'pro,base',
  })),
  ludoTables: TABLE_TYPES,
  features: {
    isAmountSelectionEnabled: false,
    isAllModeEnabled: true,
    isQuickModeEnabled: true,
    isClassicModeEnabled: true,
    isFuriousModeEnabled: true,
    isTournamentModeEnabled: true,
    playAgainTimer: 20,
  },
  assets: { banners: [], bundles: [], jsons: [] },
});
